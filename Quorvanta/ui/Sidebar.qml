pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The left column: brand header, the sections in their blocks, and the connection status.
// Tab reaches the rows; the arrow keys move between them.
Rectangle {
    id: sidebar

    property NavigationModel navigation
    property QtObject deviceManager: null
    // The rows at their full height need about 660 points with the header and the status card;
    // a shorter window tightens them so every section stays in sight.
    readonly property bool compact: height < 680

    readonly property SidebarEntry selectedEntry: {
        for (let index = 0; index < rows.count; ++index) {
            const entry = rows.itemAt(index) as SidebarEntry
            if (entry && entry.featureId === navigation.selection)
                return entry
        }
        return null
    }

    function focusRow(index: int) {
        const entry = rows.itemAt(index) as SidebarEntry
        if (entry)
            entry.row.forceActiveFocus(Qt.TabFocusReason)
    }

    color: Theme.surface

    Column {
        anchors.fill: parent

        Row {
            id: brandHeader
            x: 12
            topPadding: 12
            bottomPadding: 8
            spacing: 8
            // At the size shown: a downscaled picture would need mipmaps, which a software
            // renderer builds slowly.
            SvgPicture {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: Qt.resolvedUrl("BrandMark.svg")
                Accessible.ignored: true
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Quorvanta")
                font: Theme.font(15, Font.Bold)
                color: Theme.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        Flickable {
            id: scroller
            width: parent.width
            height: parent.height - brandHeader.height - divider.height - chipArea.height
            // The gap below the last row is there for scrolling only: rows that fit show no bar.
            contentHeight: list.height > height ? list.height + 8 : list.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ThemedScrollBar {}

            Rectangle {
                id: selectionPill
                objectName: "selectionPill"
                x: list.x
                width: list.width
                y: sidebar.selectedEntry ? list.y + sidebar.selectedEntry.y + sidebar.selectedEntry.row.y : 0
                height: sidebar.selectedEntry ? sidebar.selectedEntry.row.height : 0
                visible: sidebar.selectedEntry !== null
                radius: 8
                color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.14)
                Behavior on y {
                    enabled: selectionPill.visible
                    SpringNumberAnimation { spring: Theme.navigationSpring }
                }
            }

            Column {
                id: list
                x: 8
                width: scroller.width - 16
                spacing: 2

                Repeater {
                    id: rows
                    model: sidebar.navigation.sidebar
                    delegate: SidebarEntry {
                        width: list.width
                        compact: sidebar.compact
                        navigation: sidebar.navigation
                        onFocusMoveRequested: (index) => sidebar.focusRow(index)
                    }
                }
            }
        }

        Rectangle {
            id: divider
            width: parent.width
            height: 1
            color: Theme.hairline
        }

        Item {
            id: chipArea
            width: parent.width
            height: chip.implicitHeight + 16
            StatusChip {
                id: chip
                objectName: "statusChip"
                x: 8
                y: 8
                width: parent.width - 16
                deviceManager: sidebar.deviceManager
            }
        }
    }
}
