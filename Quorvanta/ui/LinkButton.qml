import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui

// A plain text button in the accent colour, with an optional symbol before its text.
ToolButton {
    id: button

    property string symbol

    padding: 2
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    // A disabled button ignores a screen reader's press as it ignores a click.
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Accessible.ignored: !visible
    // A button narrower than its text wraps the text rather than drawing past its edge.
    contentItem: RowLayout {
        spacing: 4
        opacity: button.enabled ? 1 : 0.4
        SymbolIcon {
            Layout.alignment: Qt.AlignVCenter
            visible: button.symbol !== ""
            // An icon is drawn only when the button names one.
            symbol: visible ? button.symbol : "xmark"
            pointSize: 13
            color: Theme.brandAccent
        }
        WrappedText {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            plain: button.text
            font: button.symbol !== "" ? Theme.body13Medium : Theme.footnote11
            color: Theme.accentText
        }
    }
    background: null
}
