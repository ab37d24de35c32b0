import QtQuick
import Quorvanta.Ui

// One recipient search result: monogram, name, number and a check mark when picked.
Item {
    id: row

    property string name
    property string number
    property bool selected
    readonly property bool hovering: hover.hovered

    signal clicked()

    implicitHeight: 42
    Accessible.role: Accessible.CheckBox
    Accessible.name: name + ", " + TextHelpers.formatPhoneNumber(number)
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: row.clicked()
    Accessible.onToggleAction: row.clicked()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: row.selected ? Qt.alpha(Theme.brandAccent, 0.14) : row.hovering ? Theme.surfaceSecondary : "transparent"
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: row.clicked() }

    Monogram {
        id: avatar
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        name: row.name
        size: 30
    }
    Column {
        anchors { left: avatar.right; leftMargin: 8; right: check.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 1
        PlainText {
            width: parent.width
            text: row.name
            elide: Text.ElideRight
            font: Theme.body13Medium
            color: Theme.textPrimary
        }
        PlainText {
            text: TextHelpers.formatPhoneNumber(row.number)
            font: Theme.micro10
            color: Theme.textTertiary
        }
    }
    SymbolIcon {
        id: check
        objectName: "contactCheck"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        visible: row.selected
        symbol: "checkmark.circle.fill"
        pointSize: 14
        color: Theme.brandAccent
    }
}
