import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The left column: brand header, the sections in their blocks, and the connection status.
Rectangle {
    id: sidebar

    property NavigationModel navigation
    property QtObject deviceManager: null

    readonly property var entries: {
        const list = []
        for (const group of navigation.sidebar) {
            if (group.title !== "")
                list.push({ heading: group.title })
            for (const feature of group.features)
                list.push({ feature: feature })
        }
        return list
    }
    readonly property int selectedIndex: entries.findIndex(entry => entry.feature
                                                            && entry.feature.id === navigation.selection)
    readonly property Item selectedRow: rows.count > 0 ? rows.itemAt(selectedIndex) : null

    color: Theme.surface

    Column {
        anchors.fill: parent

        Row {
            id: brandHeader
            x: 12
            topPadding: 12
            bottomPadding: 8
            spacing: 8
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: "BrandMark.svg"
                sourceSize: Qt.size(48, 48)
                smooth: true
                mipmap: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Quorvanta")
                font: Theme.font(15, Font.Bold)
                color: Theme.textPrimary
            }
        }

        Flickable {
            id: scroller
            width: parent.width
            height: parent.height - brandHeader.height - divider.height - chipArea.height
            contentHeight: list.height + 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Rectangle {
                id: selectionPill
                objectName: "selectionPill"
                x: list.x
                width: list.width
                y: sidebar.selectedRow ? list.y + sidebar.selectedRow.y : 0
                height: sidebar.selectedRow ? sidebar.selectedRow.height : 0
                visible: sidebar.selectedRow !== null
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
                    model: sidebar.entries
                    delegate: Loader {
                        required property var modelData
                        width: list.width
                        sourceComponent: modelData.heading !== undefined ? heading : row
                        property var entry: modelData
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

    Component {
        id: heading
        Text {
            leftPadding: 12
            rightPadding: 12
            topPadding: 12
            bottomPadding: 1
            text: entry.heading
            font: Theme.font(10, Font.DemiBold)
            color: Theme.textTertiary
        }
    }
    Component {
        id: row
        SidebarRow {
            objectName: "row-" + entry.feature.id
            feature: entry.feature
            selected: sidebar.navigation.selection === entry.feature.id
            onClicked: sidebar.navigation.navigate(entry.feature.id)
        }
    }
}
