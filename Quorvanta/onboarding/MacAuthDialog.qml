import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The administrator-password prompt of the microphone lesson, with the pointer on "확인".
Item {
    id: dialog

    property string appName
    property string user

    implicitWidth: 270
    implicitHeight: column.implicitHeight + 12

    SoftShadow { anchors.fill: card; radius: 14; blur: 18; offsetY: 9; color: Qt.rgba(0, 0, 0, 0.28) }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 14
        color: Theme.surfaceRaised
        border.width: 1
        border.color: Theme.hairline
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 12
        spacing: 8

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 46
            implicitHeight: 46
            radius: 23
            color: Theme.surfaceSecondary
            SymbolIcon { anchors.centerIn: parent; symbol: "lock.fill"; pointSize: 20; color: Theme.textSecondary }
        }
        PlainText {
            objectName: "authTitle"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("%1이(가) 변경하려고 합니다.").arg(dialog.appName)
            font: Theme.font(12, Font.DemiBold)
            color: Theme.textPrimary
        }
        PlainText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("허용하려면 암호를 입력하세요.")
            font: Theme.font(11, Font.Normal)
            color: Theme.textSecondary
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 5
            Repeater {
                model: [{ text: dialog.user, primary: true }, { text: "••••••••", primary: false }]
                Rectangle {
                    required property var modelData
                    required property int index
                    objectName: "authField" + index
                    Layout.fillWidth: true
                    implicitHeight: 24
                    radius: 5
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.hairline
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 8
                        text: parent.modelData.text
                        font: Theme.font(11, Font.Normal)
                        color: parent.modelData.primary ? Theme.textPrimary : Theme.textSecondary
                    }
                }
            }
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            SymbolIcon { anchors.verticalCenter: parent.verticalCenter; symbol: "touchid"; pointSize: 13; color: "#E5484D" }
            PlainText {
                text: qsTr("또는 Touch ID 사용")
                font: Theme.font(10, Font.Normal)
                color: Theme.textTertiary
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 8
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 26
                radius: 6
                color: Theme.surfaceSecondary
                PlainText { anchors.centerIn: parent; text: qsTr("취소"); font: Theme.font(12, Font.Normal); color: Theme.textPrimary }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 26
                radius: 6
                color: "#0A7CFF"
                PlainText { anchors.centerIn: parent; text: qsTr("확인"); font: Theme.font(12, Font.Medium); color: "white" }
            }
        }
    }
    MacCursor {
        objectName: "authCursor"
        pressing: true
        x: parent.width - width - 34
        y: parent.height - height - 16
    }
}
