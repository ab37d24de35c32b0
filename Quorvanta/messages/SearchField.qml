import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The capsule search box of the messages screens. It only edits its text; the caller reacts to
// textChanged, so clearing with the button acts exactly as typing does.
Rectangle {
    id: field

    property alias text: input.text
    property string placeholder

    implicitHeight: input.implicitHeight + 12
    radius: height / 2
    color: Theme.surfaceSecondary
    border.color: Theme.hairline
    border.width: 1

    SymbolIcon {
        id: glass
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        symbol: "magnifyingglass"
        pointSize: 12
        color: Theme.textSecondary
    }
    TextField {
        id: input
        objectName: "searchInput"
        anchors { left: glass.right; leftMargin: 4; right: clear.visible ? clear.left : parent.right
                  rightMargin: clear.visible ? 4 : 8; verticalCenter: parent.verticalCenter }
        placeholderText: field.placeholder
        font: Theme.body13
        color: Theme.textPrimary
        placeholderTextColor: Theme.textTertiary
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        background: null
        Accessible.role: Accessible.EditableText
        Accessible.name: field.placeholder
    }
    ToolButton {
        id: clear
        objectName: "searchClearButton"
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        visible: input.text !== ""
        implicitWidth: 16
        implicitHeight: 16
        padding: 0
        text: qsTr("검색어를 지워요")
        onClicked: input.text = ""
        ToolTip.visible: hovered
        ToolTip.text: text
        ToolTip.delay: 500
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: clear.clicked()
        Accessible.ignored: !visible
        contentItem: SymbolIcon {
            symbol: "xmark.circle.fill"
            pointSize: 12
            color: Theme.textTertiary
        }
        background: null
    }
}
