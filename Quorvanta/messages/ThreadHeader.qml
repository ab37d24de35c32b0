import QtQuick
import Quorvanta.Ui

// The header over the open conversation: avatar, name and, where it adds something, the number.
Rectangle {
    id: header

    // MessagesController.selected.
    property var conversation: ({})
    readonly property bool alert: (conversation.badgeLabel ?? "") !== ""
    readonly property color tint: alert ? Theme[conversation.badgeColor] : Theme.textPrimary

    implicitHeight: Math.max(34, lines.implicitHeight) + 24
    color: Theme.appBackground

    Item {
        id: avatar
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        width: 34
        height: 34
        AlertAvatar {
            visible: header.alert
            tint: header.tint
            size: 34
            symbolSize: 14
            bordered: false
        }
        Monogram {
            visible: !header.alert
            name: header.conversation.displayName ?? ""
            size: 34
        }
    }
    Column {
        id: lines
        anchors { left: avatar.right; leftMargin: 12; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 1
        WrappedText {
            objectName: "threadTitle"
            width: parent.width
            plain: header.conversation.displayName ?? ""
            font: Theme.headline17
            color: header.tint
            Accessible.role: Accessible.Heading
        }
        PlainText {
            objectName: "threadNumber"
            visible: header.conversation.hasName === true || header.alert
            text: header.conversation.formattedNumber ?? ""
            font: Theme.footnote11
            color: Theme.textTertiary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
    }
}
