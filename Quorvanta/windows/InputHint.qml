import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The one-time hint on the mouse and keyboard shortcuts of the mirrored phone.
Rectangle {
    id: hint
    objectName: "inputHint"

    signal closeRequested()

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.55)
    border.color: Qt.rgba(1, 1, 1, 0.14)
    border.width: 0.5

    SoftShadow {
        z: -1
        anchors.fill: parent
        radius: hint.radius
        blur: 10
        offsetY: 4
        color: Qt.rgba(0, 0, 0, 0.3)
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "hand.tap"
            pointSize: 13
            color: Qt.rgba(1, 1, 1, 0.8)
            Accessible.ignored: true
        }
        PlainText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("우클릭=뒤로 · 터치패드 핀치=확대 · Ctrl+C/Ctrl+V=복사·붙여넣기")
            font: Theme.footnote11
            color: Qt.rgba(1, 1, 1, 0.92)
        }
        Button {
            id: close
            objectName: "hintCloseButton"
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            padding: 2
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: qsTr("닫기")
            Accessible.name: qsTr("닫기")
            Accessible.onPressAction: clicked()
            contentItem: SymbolIcon {
                symbol: "xmark"
                pointSize: 10
                color: Qt.rgba(1, 1, 1, 0.7)
                Accessible.ignored: true
            }
            background: Item {}
            onClicked: hint.closeRequested()
        }
    }
}
