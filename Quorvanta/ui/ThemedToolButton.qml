import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quorvanta.Ui

// A toolbar button: a symbol and an optional title, its explanation as a help tag, and a faint
// rounded fill under the pointer.
ToolButton {
    id: button

    property string symbol
    property string help
    property color tint: Theme.textPrimary
    // The menu the button opens, if any: its help tag steps aside while the menu is open.
    property T.Popup menu: null
    // Only the symbol, where a toolbar has no room for titles: the title stays its name and help.
    property bool symbolOnly: false
    // The width with its title shown.
    readonly property real titledWidth: leftPadding + rightPadding + ((contentItem as ToolButtonLabel)?.titledWidth ?? 0)

    hoverEnabled: true
    padding: 6
    font: Theme.body13Medium
    ToolTip.visible: hovered && help !== "" && !(menu && menu.visible)
    ToolTip.text: help
    ToolTip.delay: 600
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.ignored: !visible
    Accessible.description: help
    // A disabled button ignores a screen reader's press as it ignores a click.
    Accessible.onPressAction: if (button.enabled) button.clicked()

    contentItem: ToolButtonLabel {
        opacity: button.enabled ? 1 : 0.4
        symbol: button.symbol
        text: button.text
        font: button.font
        tint: button.tint
        symbolOnly: button.symbolOnly
    }
    background: Rectangle {
        implicitWidth: 28
        implicitHeight: 28
        radius: 6
        color: button.down ? Theme.surfaceSunken : button.hovered ? Theme.subtleFill : "transparent"

        FocusRing {
            anchors.fill: parent
            anchors.margins: -2
            shown: button.visualFocus
        }
    }
}
