import QtQuick
import Quorvanta.Ui

// One conversation of the list: avatar, name, date, snippet and unread count. A click opens it.
// The list's roles fill the required properties; a delegate must not declare them again, or its
// own copies hide these from the row.
Item {
    id: row

    required property string displayName
    required property string snippet
    required property real date
    required property int unread
    required property string badgeLabel
    required property string badgeColor
    property bool selected
    readonly property bool hovering: hover.hovered
    readonly property color badgeTint: badgeColor === "" ? Theme.textPrimary : Theme[badgeColor]

    signal clicked()

    implicitHeight: content.implicitHeight + 20
    Accessible.role: Accessible.ListItem
    Accessible.name: displayName + ", " + snippet
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: row.clicked()

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        radius: 8
        color: row.selected ? Qt.alpha(Theme.brandAccent, 0.14)
             : row.badgeColor === "danger" ? Qt.alpha(Theme.danger, 0.07)
             : row.hovering ? Theme.surfaceSecondary : "transparent"
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: row.clicked() }

    Row {
        id: content
        anchors { left: parent.left; right: parent.right; leftMargin: 12; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 12

        Item {
            width: 40
            height: 40
            anchors.verticalCenter: parent.verticalCenter
            AlertAvatar {
                visible: row.badgeLabel !== ""
                tint: row.badgeTint
            }
            Monogram {
                visible: row.badgeLabel === ""
                name: row.displayName
                size: 40
            }
        }
        Column {
            width: content.width - 52
            spacing: 3
            Item {
                width: parent.width
                height: nameText.implicitHeight
                PlainText {
                    id: nameText
                    objectName: "rowName"
                    anchors { left: parent.left; right: dateText.left; rightMargin: 4 }
                    text: row.displayName
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.font(13, row.unread >= 1 ? Font.DemiBold : Font.Normal)
                    color: row.badgeLabel !== "" ? row.badgeTint : Theme.textPrimary
                }
                PlainText {
                    id: dateText
                    objectName: "rowDate"
                    anchors.right: parent.right
                    text: TextHelpers.listDateLabel(new Date(row.date))
                    font: Theme.footnote11
                    color: row.unread >= 1 ? Theme.accentText : Theme.textTertiary
                }
            }
            Item {
                width: parent.width
                height: snippetText.implicitHeight
                PlainText {
                    id: snippetText
                    objectName: "rowSnippet"
                    anchors { left: parent.left; right: unreadBadge.visible ? unreadBadge.left : parent.right; rightMargin: 4 }
                    text: row.snippet
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.font(11, row.unread >= 1 ? Font.Medium : Font.Normal)
                    color: row.unread >= 1 ? Theme.textPrimary : Theme.textSecondary
                }
                Rectangle {
                    id: unreadBadge
                    objectName: "unreadBadge"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: row.unread >= 1
                    width: countText.implicitWidth + 12
                    height: countText.implicitHeight + 2
                    radius: height / 2
                    color: Theme.accentText
                    PlainText {
                        id: countText
                        anchors.centerIn: parent
                        text: String(row.unread)
                        font: Theme.font(11, Font.Bold)
                        color: "white"
                    }
                }
            }
        }
    }
}
