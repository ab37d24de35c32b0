import QtQuick
import Quorvanta.Ui

// One row of the sidebar's list model: the section's row, under its block's heading when it
// opens a titled block. The arrow keys ask the sidebar to focus the row above or below.
Column {
    id: entry

    required property int index
    required property string featureId
    required property string title
    required property string icon
    required property string heading
    property NavigationModel navigation
    property bool compact: false
    readonly property alias row: sectionRow

    signal focusMoveRequested(int index)

    spacing: 2

    PlainText {
        visible: entry.heading !== ""
        leftPadding: 12
        rightPadding: 12
        topPadding: entry.compact ? 8 : 12
        bottomPadding: 1
        text: Localizable.text(entry.heading)
        font: Theme.font(10, Font.DemiBold)
        color: Theme.textTertiary
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Accessible.ignored: !visible
    }
    SidebarRow {
        id: sectionRow
        objectName: "row-" + entry.featureId
        width: entry.width
        verticalPadding: entry.compact ? 6 : 9
        feature: ({ id: entry.featureId, title: entry.title, icon: entry.icon })
        selected: entry.navigation.selection === entry.featureId
        onClicked: entry.navigation.navigate(entry.featureId)
        Keys.onUpPressed: entry.focusMoveRequested(entry.index - 1)
        Keys.onDownPressed: entry.focusMoveRequested(entry.index + 1)
    }
}
