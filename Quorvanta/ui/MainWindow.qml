import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quorvanta.Ui

// The main window's content: the sidebar of sections with the connection status, the screen of the
// selected section, the call overlay and the phone-action message. No pointer event reaches the
// content under an open sheet, dialog or menu.
PopupShield {
    id: root

    // NavigationModel, DeviceManager and BridgeManager, handed in by the window. The bridge is read
    // for `activeCall` and `phoneActionToast` only.
    property NavigationModel navigation
    property QtObject deviceManager: null
    property var bridge: null
    // Section raw value -> Component or address of its screen; a section without one shows its
    // placeholder.
    property var screens: ({})
    // Addresses of the ongoing-call panel (made with `call`) and of the onboarding guide: their
    // types load when they first show, not with the window.
    property url callOverlay
    property url onboardingGuide
    property bool showGuideOnLaunch: Array.from(Qt.application.arguments).includes("--demo-guide")

    readonly property var activeCall: bridge && bridge.activeCall ? bridge.activeCall : null
    readonly property bool toastPresent: !!bridge && bridge.phoneActionToast !== undefined
                                         && bridge.phoneActionToast !== null
    readonly property var messageSpring: Motion.spring(0.38, 0.82)

    function screenFor(section: string): var {
        return screens[section] !== undefined ? screens[section] : placeholderScreen
    }
    // Only the placeholder of a section without a screen names the section itself.
    function screenProperties(section: string): var {
        const properties = { objectName: "screen-" + section }
        if (screens[section] === undefined)
            properties.feature = navigation.sidebar.feature(section)
        return properties
    }

    implicitWidth: 1100
    implicitHeight: 720

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    SplitView {
        id: split
        anchors.fill: parent
        orientation: Qt.Horizontal
        handle: Rectangle {
            implicitWidth: 1
            color: Theme.hairline
        }

        Sidebar {
            id: sidebar
            objectName: "sidebar"
            SplitView.minimumWidth: 236
            SplitView.preferredWidth: 260
            SplitView.maximumWidth: 320
            navigation: root.navigation
            deviceManager: root.deviceManager
        }

        Item {
            id: detail
            objectName: "detail"
            SplitView.fillWidth: true
            // Screen readers announce the pane by the section it shows.
            Accessible.role: Accessible.Pane
            Accessible.name: Localizable.text(root.navigation.selectionTitle)

            StackView {
                id: screenStack
                objectName: "screenStack"
                anchors.fill: parent
                replaceEnter: Transition {
                    SpringNumberAnimation { property: "opacity"; from: 0; to: 1; spring: Theme.snapSpring }
                }
                replaceExit: Transition {
                    SpringNumberAnimation { property: "opacity"; from: 1; to: 0; spring: Theme.snapSpring }
                }
            }
        }
    }

    // The opening section's screen is made once the window has drawn its first frame: the window
    // shows at once with its sidebar, and the screen follows a frame later. Its types load in the
    // background meanwhile.
    property var openingScreenTypes: null
    Component.onCompleted: {
        const screen = screenFor(navigation.selection)
        if (!(screen instanceof Component))
            openingScreenTypes = Qt.createComponent(screen, Component.Asynchronous)
    }
    Connections {
        target: root.Window.window
        enabled: screenStack.depth === 0
        function onFrameSwapped() {
            const section = root.navigation.selection
            screenStack.push(root.screenFor(section), root.screenProperties(section), StackView.Immediate)
            root.openingScreenTypes = null
        }
    }

    Connections {
        target: root.navigation
        // A change of section always builds a new screen; the one left is discarded.
        function onSelectionChanged() {
            const section = root.navigation.selection
            screenStack.replace(null, root.screenFor(section), root.screenProperties(section))
        }
    }

    Component {
        id: placeholderScreen
        SectionPlaceholder {}
    }

    // Over every sheet and dialog: a question left open waits beneath until the call ends. It takes
    // the keyboard as well: no key reaches what lies beneath it.
    Popup {
        id: callLayer

        // The last call stays while the panel fades out.
        property var shownCall: null

        parent: T.Overlay.overlay
        z: 1000
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        focus: true
        dim: false
        closePolicy: Popup.NoAutoClose
        visible: root.activeCall !== null
        // Opaque: nothing of the section beneath shows through the call.
        background: Rectangle {
            color: Theme.surface
        }
        enter: Transition { SpringNumberAnimation { property: "opacity"; from: 0; to: 1; spring: Theme.snapSpring } }
        exit: Transition { SpringNumberAnimation { property: "opacity"; from: 1; to: 0; spring: Theme.snapSpring } }

        contentItem: Item {
            objectName: "callLayer"
            Loader {
                anchors.fill: parent
                active: callLayer.visible && String(root.callOverlay) !== ""
                source: root.callOverlay
                onLoaded: item.call = Qt.binding(() => callLayer.shownCall)
            }
        }
    }
    onActiveCallChanged: {
        if (activeCall)
            callLayer.shownCall = activeCall
    }

    PhoneActionToast {
        id: toast
        objectName: "phoneActionToast"
        anchors.horizontalCenter: parent.horizontalCenter
        // The last text stays while the capsule leaves.
        property string shownMessage: ""
        message: shownMessage
        y: root.toastPresent ? root.height - height - 24 : root.height
        opacity: root.toastPresent ? 1 : 0
        visible: opacity > 0
        Behavior on y { SpringNumberAnimation { spring: root.messageSpring } }
        Behavior on opacity { SpringNumberAnimation { spring: root.messageSpring } }
        Connections {
            target: root
            function onToastPresentChanged() { toast.updateMessage() }
        }
        Connections {
            target: root.bridge
            ignoreUnknownSignals: true
            function onPhoneActionToastChanged() { toast.updateMessage() }
        }
        function updateMessage() {
            if (root.toastPresent)
                shownMessage = root.bridge.phoneActionToast
        }
        Component.onCompleted: updateMessage()
    }

    Popup {
        id: guideSheet
        objectName: "guideSheet"
        focus: true
        // Centred below the menu bar and never larger than the window leaves: the section pane
        // alone is too narrow for the guide at the window's smallest size.
        parent: SheetPlace.area(T.Overlay.overlay)
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent ? parent.width - 32 : implicitWidth)
        height: Math.min(implicitHeight, parent ? parent.height - 32 : implicitHeight)
        modal: true
        padding: 0
        background: SheetBackground {}
        closePolicy: Popup.CloseOnEscape
        visible: root.showGuideOnLaunch && String(root.onboardingGuide) !== ""
        onClosed: root.showGuideOnLaunch = false
        // Made only while shown: the guide plays itself, and hidden it would keep the window drawing.
        contentItem: Loader {
            active: guideSheet.visible
            source: root.onboardingGuide
            onLoaded: guideDismissal.target = item
        }
    }
    // The guide closes its own sheet through its `dismiss` signal.
    Connections {
        id: guideDismissal
        target: null
        ignoreUnknownSignals: true
        function onDismiss() { guideSheet.close() }
    }
}
