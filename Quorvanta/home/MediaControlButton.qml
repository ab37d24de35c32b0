import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A round playback button; the prominent one is larger, on the accent colour.
AbstractButton {
    id: button

    property string symbol
    property string help
    property bool prominent: false

    implicitWidth: prominent ? 68 : 54
    implicitHeight: implicitWidth
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    ToolTip.visible: hovered && help !== ""
    ToolTip.text: help
    ToolTip.delay: 500
    Accessible.role: Accessible.Button
    Accessible.name: help
    // A disabled button ignores a screen reader's press as it ignores a click.
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Accessible.ignored: !visible

    background: Item {
        SoftShadow {
            anchors.fill: parent
            visible: button.prominent
            radius: width / 2
            blur: 12
            offsetY: 5
            color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.4)
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: button.prominent ? Theme.brandAccent : Theme.surfaceSecondary
            opacity: button.pressed ? 0.8 : 1
        }
        FocusRing {
            anchors.fill: parent
            anchors.margins: -3
            radius: width / 2
            shown: button.visualFocus
        }
    }
    contentItem: Item {
        SymbolIcon {
            objectName: "buttonSymbol"
            anchors.centerIn: parent
            width: button.prominent ? 30 : 26
            height: width
            symbol: button.symbol
            pointSize: button.prominent ? 28 : 24
            color: button.prominent ? "white" : Theme.textPrimary
            Accessible.ignored: true
        }
    }
}
