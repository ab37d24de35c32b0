import QtQuick
import Quorvanta.Ui

// What a toolbar button shows: its symbol, and its title unless it shows the symbol only.
Row {
    id: label

    property string symbol
    property string text
    property font font
    property color tint
    property bool symbolOnly: false
    // The width with the title shown, whether it shows or not.
    readonly property real titledWidth: (symbol !== "" ? symbolIcon.implicitWidth : 0)
                                        + (text !== "" ? title.implicitWidth + (symbol !== "" ? spacing : 0) : 0)

    spacing: 6

    SymbolIcon {
        id: symbolIcon
        anchors.verticalCenter: parent.verticalCenter
        visible: label.symbol !== ""
        // A symbol is drawn only when the button names one.
        symbol: visible ? label.symbol : "xmark"
        pointSize: 14
        color: label.tint
        Accessible.ignored: true
    }
    PlainText {
        id: title
        anchors.verticalCenter: parent.verticalCenter
        visible: label.text !== "" && !(label.symbolOnly && label.symbol !== "")
        text: label.text
        font: label.font
        color: label.tint
    }
}
