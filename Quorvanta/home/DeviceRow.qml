import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// One of the other phones: its drawing, title, kind of link and state badge. It has no action.
CardBackground {
    id: row

    property string title
    property string form: "generic"
    property string connectionText
    property string connectionSymbol
    property string badgeText
    property string badgeSymbol
    property string badgeTone: "secondary"

    radius: 10
    implicitHeight: content.implicitHeight + 24
    // Read as one text: the row has no action.
    Accessible.role: Accessible.StaticText
    Accessible.name: row.title + ", " + row.connectionText + ", " + row.badgeText
    Accessible.ignored: !visible

    RowLayout {
        id: content
        x: 12
        y: 12
        width: row.width - 24
        spacing: 12

        DeviceIllustration {
            Layout.preferredWidth: 30
            Layout.preferredHeight: 46
            form: row.form
            accent: Theme.brandAccent
            glow: false
            Accessible.ignored: true
        }
        Column {
            Layout.fillWidth: true
            Layout.rightMargin: 12
            spacing: 4
            PlainText {
                objectName: "rowTitle"
                width: parent.width
                text: row.title
                font: Theme.cardTitle15
                color: Theme.textPrimary
                elide: Text.ElideRight
            }
            Row {
                spacing: 4
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: row.connectionSymbol
                    pointSize: 11
                    color: Theme.textSecondary
                    Accessible.ignored: true
                }
                PlainText {
                    objectName: "rowConnection"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.connectionText
                    font: Theme.footnote11
                    color: Theme.textSecondary
                }
            }
        }
        DeviceStateBadge {
            objectName: "stateBadge"
            text: row.badgeText
            symbol: row.badgeSymbol
            tone: row.badgeTone
        }
    }
}
