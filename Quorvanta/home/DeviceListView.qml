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

    // Handed in by the main window.
    property var feature: null
    property QtObject deviceManager: null
    property NavigationModel navigation: null
    property bool showPairing: false

    readonly property alias model: devicesPage

    DevicesPage {
        id: devicesPage
        deviceManager: page.deviceManager
        bridge: Bridge
    }
    Component.onCompleted: devicesPage.activate()
    Component.onDestruction: devicesPage.deactivate()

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

    Item {
        id: header
        objectName: "devicesToolbar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 52
        Accessible.role: Accessible.ToolBar
        Accessible.name: qsTr("내 휴대폰")

        Text {
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            text: qsTr("내 휴대폰")
            font: Theme.headline17
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ToolButton {
            id: addButton
            objectName: "addDeviceButton"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            visible: devicesPage.hasConnectedPhone
            text: qsTr("기기 추가")
            hoverEnabled: true
            font: Theme.body13Medium
            ToolTip.visible: hovered
            ToolTip.text: qsTr("다른 휴대폰을 연결해요")
            ToolTip.delay: 600
            Accessible.name: text
            Accessible.description: qsTr("다른 휴대폰을 연결해요")
            Accessible.ignored: !visible
            Accessible.onPressAction: page.showPairing = true
            onClicked: page.showPairing = true
            contentItem: Row {
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "plus"
                    pointSize: 14
                    color: Theme.textPrimary
                    Accessible.ignored: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: addButton.text
                    font: addButton.font
                    color: Theme.textPrimary
                }
            }
        }
    }

    Loader {
        id: face
        objectName: "faceLoader"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        sourceComponent: devicesPage.face === DevicesPage.Welcome ? welcomeFace
                         : devicesPage.face === DevicesPage.Failure ? failureFace : sectionsFace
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

    Component {
        id: welcomeFace
        WelcomeView {}
    }
    Component {
        id: failureFace
        ErrorStateView {
            objectName: "devicesError"
            title: qsTr("기기에 연결할 수 없어요")
            message: devicesPage.failureMessage
            retry: function() { devicesPage.retry() }
        }
    }
    Component {
        id: sectionsFace
        Flickable {
            id: scroll
            objectName: "devicesSections"
            contentWidth: width
            contentHeight: sections.height + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: sections
                x: (scroll.width - width) / 2
                y: 24
                width: Math.min(720, scroll.width - 48)
                spacing: 16

                Loader {
                    objectName: "connectedSections"
                    width: parent.width
                    active: devicesPage.hasConnectedPhone
                    visible: active
                    sourceComponent: Column {
                        spacing: 16
                        ConnectedHero {
                            width: parent.width
                            title: devicesPage.connectedTitle
                            connectionText: devicesPage.connectionText
                            connectionSymbol: devicesPage.connectionSymbol
                            battery: devicesPage.batteryChip(Bridge ? Bridge.battery : undefined)
                        }
                        HomeDashboard {
                            width: parent.width
                            serial: devicesPage.connectedSerial
                            navigation: page.navigation
                        }
                    }
                }
                Column {
                    objectName: "otherDevices"
                    width: parent.width
                    spacing: 8
                    visible: devicesPage.otherDeviceCount > 0
                    Text {
                        width: parent.width
                        text: qsTr("다른 기기")
                        font: Theme.cardTitle15
                        color: Theme.textSecondary
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        Accessible.ignored: !visible
                    }
                    Repeater {
                        model: devicesPage.otherDevices
                        delegate: DeviceRow {
                            required property string deviceId
                            required title
                            required form
                            required connectionText
                            required connectionSymbol
                            required badgeText
                            required badgeSymbol
                            required badgeTone
                            objectName: "deviceRow-" + deviceId
                            width: parent ? parent.width : 0
                        }
                    }
                }
            }
        }
    }

    PairingSheet {
        id: pairingSheet
        objectName: "pairingSheet"
        onClosed: page.showPairing = false
    }
}
