import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Onboarding
import Quorvanta.Home

// The devices section, "내 휴대폰": the welcome screen while no phone is known (always with
// --welcome), the error screen while polling fails, else the connected phone's card and
// dashboard followed by the other phones.
Item {
    id: page
    objectName: "deviceListView"

    property QtObject deviceManager: null
    property NavigationModel navigation: null
    property bool showPairing: false

    readonly property alias model: devicesPage
    readonly property alias screenStore: screenStore

    // The live preview belongs to the page: it stops when the page goes or no window shows it.
    DeviceScreenStore {
        id: screenStore
    }
    DevicesPage {
        id: devicesPage
        deviceManager: page.deviceManager
        screenStore: screenStore
        bridge: Bridge
        active: onScreen.shown
    }
    OnScreen {
        id: onScreen
    }

    onShowPairingChanged: {
        if (showPairing)
            pairingSheet.open()
        else
            pairingSheet.close()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    PageHeader {
        id: header
        objectName: "devicesToolbar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Accessible.role: Accessible.ToolBar
        Accessible.name: qsTr("내 휴대폰")
        title: qsTr("내 휴대폰")
        ThemedToolButton {
            id: addButton
            objectName: "addDeviceButton"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            visible: devicesPage.hasConnectedPhone
            text: qsTr("기기 추가")
            symbol: "plus"
            help: qsTr("다른 휴대폰을 연결해요")
            onClicked: page.showPairing = true
        }
    }

    Loader {
        id: face
        objectName: "faceLoader"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        // The error face's retry: one poll.
        onLoaded: {
            if (item instanceof ErrorStateView)
                item.retry = function() { devicesPage.retry() }
        }
    }
    // The connected phone's sections load by address: their many types wait until a phone is there.
    function showFace() {
        if (devicesPage.face === DevicesPage.Welcome)
            face.sourceComponent = welcomeFace
        else if (devicesPage.face === DevicesPage.Failure)
            face.sourceComponent = failureFace
        else
            face.setSource(Qt.resolvedUrl("DevicesSections.qml"),
                           { pageModel: devicesPage, navigation: page.navigation, screenStore: screenStore })
    }
    Component.onCompleted: showFace()
    Connections {
        target: devicesPage
        function onFaceChanged() { page.showFace() }
    }
    Binding {
        target: face.item instanceof WelcomeView ? face.item : null
        property: "searching"
        value: devicesPage.searching
    }
    Connections {
        target: face.item instanceof WelcomeView ? face.item : null
        function onConnectRequested() { page.showPairing = true }
    }

    // Loaders make their items in a context of their own: the error face gets its message through
    // this binding.
    Binding {
        target: face.item instanceof ErrorStateView ? face.item : null
        property: "message"
        value: devicesPage.failureMessage
    }
    Component {
        id: welcomeFace
        WelcomeView {}
    }
    Component {
        id: failureFace
        ErrorStateView {
            objectName: "devicesError"
            title: qsTr("기기에 연결할 수 없어요")
        }
    }

    PairingSheet {
        id: pairingSheet
        objectName: "pairingSheet"
        onClosed: page.showPairing = false
    }
}
