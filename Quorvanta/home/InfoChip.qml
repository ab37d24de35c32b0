import QtQuick
import Quorvanta.Ui

// A small capsule of a symbol and a text (looked up as a localisation key).
Rectangle {
    id: chip

    property string symbol
    property string text
    property bool dimmed: false

    readonly property color tint: dimmed ? Theme.textTertiary : Theme.textSecondary

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: Theme.surfaceSecondary
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
    Accessible.ignored: !visible

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: chip.symbol
            pointSize: 11
            color: chip.tint
            Accessible.ignored: true
        }
        PlainText {
            id: label
            objectName: "chipText"
            anchors.verticalCenter: parent.verticalCenter
            text: Localizable.text(chip.text)
            font: Theme.footnote11
            color: chip.tint
        }
    }
}
