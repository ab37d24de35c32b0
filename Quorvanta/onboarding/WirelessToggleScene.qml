pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The developer-options screen: wireless debugging is switched on and the phone asks to allow it.
Item {
    id: scene

    property bool on: false
    property bool showDialog: false

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        MockAppBar { title: qsTr("개발자 옵션") }
        MockRow {
            objectName: "usbDebuggingRow"
            title: qsTr("USB 디버깅")
            subtitle: qsTr("USB 연결 시 디버그 모드")
            MockSwitch { objectName: "usbDebuggingSwitch"; on: false }
        }
        MockDivider {}
        MockRow {
            objectName: "wirelessDebuggingRow"
            title: qsTr("무선 디버깅")
            subtitle: qsTr("Wi-Fi로 디버그 모드")
            highlighted: true
            MockSwitch { objectName: "wirelessDebuggingSwitch"; on: scene.on }
        }
        Item {
            id: belowRows
            Layout.fillHeight: true
        }
    }

    // Below the switches it asks about, which a long language's taller rows would otherwise put under it.
    Rectangle {
        id: dialog
        objectName: "allowDialog"
        x: 16
        y: Math.min(belowRows.y + (belowRows.height - height) / 2, parent.height - height - 8)
        width: parent.width - 32
        height: dialogColumn.implicitHeight + 32
        radius: 10
        color: Qt.rgba(0.16, 0.16, 0.16, 1)
        scale: scene.showDialog ? 1 : 0.00001
        opacity: scene.showDialog ? 1 : 0
        visible: opacity > 0
        Behavior on scale { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }
        Behavior on opacity { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }

        Column {
            id: dialogColumn
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 12
            WrappedText {
                width: parent.width
                plain: qsTr("이 네트워크에서 무선 디버깅을 허용하시겠어요?")
                color: "white"
                font: Theme.font(12, Font.Normal)
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                DialogButton {
                    text: qsTr("취소")
                    color: Qt.rgba(1, 1, 1, 0.6)
                    font: Theme.font(12, Font.Normal)
                }
                DialogButton {
                    text: qsTr("허용")
                    color: Theme.accentTextOnDark
                    font: Theme.font(12, Font.DemiBold)
                    PressedCorner {
                        TapPulse { anchors.centerIn: parent }
                    }
                }
            }
        }
    }

    Timer {
        interval: 700
        running: true
        onTriggered: {
            scene.on = true
            dialogTimer.start()
        }
    }
    Timer {
        id: dialogTimer
        interval: 500
        onTriggered: scene.showDialog = true
    }

    // A text button of the phone's dialog, its padding wide enough for a tap on its corner to keep
    // off its label.
    component DialogButton: Item {
        property alias text: label.text
        property alias color: label.color
        property alias font: label.font
        implicitWidth: label.implicitWidth + 36
        implicitHeight: label.implicitHeight + 16
        PlainText {
            id: label
            anchors.centerIn: parent
        }
    }
}
