pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The app's pop-up picker: a rounded field like SecondaryButton with a chevron, and a raised list
// whose highlighted row is filled with the accent. Screen readers read its name and current text.
ComboBox {
    id: combo

    font: Theme.body13
    leftPadding: 10
    rightPadding: 28
    topPadding: 6
    bottomPadding: 6
    // The stock list's frame reads these two colours.
    palette.window: Theme.surfaceRaised
    palette.dark: Theme.hairline
    Accessible.role: Accessible.ComboBox
    Accessible.description: displayText
    Accessible.onPressAction: if (combo.enabled) combo.popup.open()
    Accessible.ignored: !visible

    contentItem: PlainText {
        text: combo.displayText
        font: combo.font
        color: combo.enabled ? Theme.textPrimary : Theme.disabledLabel
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        Accessible.ignored: true
    }
    indicator: SymbolIcon {
        x: combo.width - width - 10
        y: (combo.height - height) / 2
        symbol: "chevron.down"
        pointSize: 11
        color: Theme.textSecondary
        Accessible.ignored: true
    }
    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 30
        radius: 7
        color: !combo.enabled ? Theme.disabledFill : combo.down ? Theme.surfaceSunken : Theme.surfaceSecondary
        border.color: Theme.hairline

        FocusRing {
            anchors.fill: parent
            anchors.margins: -3
            radius: 9
            shown: combo.visualFocus
        }
    }
    delegate: ItemDelegate {
        id: row
        required property int index
        width: ListView.view ? ListView.view.width : implicitWidth
        text: combo.textAt(index)
        font: combo.font
        highlighted: combo.highlightedIndex === index
        leftPadding: 10
        rightPadding: 10
        topPadding: 6
        bottomPadding: 6
        Accessible.role: Accessible.ListItem
        Accessible.name: text
        Accessible.onPressAction: row.clicked()

        contentItem: PlainText {
            text: row.text
            font: row.font
            color: row.highlighted ? Theme.onAccent : Theme.textPrimary
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        background: Rectangle {
            radius: 5
            color: row.highlighted ? Theme.accentFill : "transparent"
        }
    }
}
