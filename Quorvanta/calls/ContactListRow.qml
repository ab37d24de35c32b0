import QtQuick
import Quorvanta.Ui

// One contact of the list: avatar, name (or number) and number; a click opens it in the editor.
Item {
    id: row

    required property string id
    required property string name
    required property string number
    required property string photo

    readonly property string title: name !== "" ? name : number

    signal openRequested(string id)

    implicitHeight: 52
    Accessible.role: Accessible.Button
    Accessible.name: title + (number !== "" ? ", " + number : "")
    Accessible.onPressAction: row.openRequested(row.id)

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: hover.hovered ? Theme.subtleFill : "transparent"
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: row.openRequested(row.id) }

    ContactAvatar {
        id: avatar
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        size: 38
        name: row.title
        photoBase64: row.photo
        Accessible.ignored: true
    }
    Column {
        anchors { left: avatar.right; leftMargin: 12; right: pencil.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 2
        PlainText {
            width: parent.width
            text: row.title
            font: Theme.body13Medium
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
        PlainText {
            width: parent.width
            visible: row.number !== ""
            text: row.number
            font: Theme.caption11
            color: Theme.textTertiary
            elide: Text.ElideRight
        }
    }
    SymbolIcon {
        id: pencil
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        symbol: "pencil"
        pointSize: 13
        color: Theme.textTertiary
        Accessible.ignored: true
    }
}
