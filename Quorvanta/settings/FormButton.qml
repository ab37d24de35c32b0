pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A plain bordered button of a form or sheet, with an optional symbol before its title.
Button {
    id: button

    property string symbol

    font: Theme.body13
    Accessible.role: Accessible.Button
    Accessible.name: text
    // A disabled button ignores a screen reader's press as it ignores a click.
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Accessible.ignored: !visible

    contentItem: Row {
        spacing: 6
        SymbolIcon {
            visible: button.symbol !== ""
            symbol: button.symbol
            pointSize: 13
            color: button.palette.buttonText
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        PlainText {
            text: button.text
            font: button.font
            color: button.palette.buttonText
            opacity: button.enabled ? 1 : 0.45
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }
}
