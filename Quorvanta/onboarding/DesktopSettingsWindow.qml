pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// A settings window of the Linux desktop or of a video app, drawn the GNOME way: the pages in a
// sidebar with one selected, and on the right a group of rows whose chooser the pointer presses.
DesktopWindow {
    id: settingsWindow

    // The sidebar's pages, each { label, symbol }, and the label of the selected one.
    property var pages: []
    property string page
    property string group
    property string rowLabel
    // What the row's chooser shows.
    property string choice

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "sidebar"
            Layout.fillHeight: true
            Layout.preferredWidth: 118
            color: Theme.surfaceSecondary
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 6
                spacing: 2
                Repeater {
                    model: settingsWindow.pages
                    Rectangle {
                        id: pageRow
                        required property var modelData
                        readonly property bool selected: modelData.label === settingsWindow.page
                        objectName: selected ? "selectedPage" : "page"
                        Layout.fillWidth: true
                        implicitHeight: 26
                        radius: 6
                        color: selected ? Qt.rgba(Theme.textPrimary.r, Theme.textPrimary.g, Theme.textPrimary.b, 0.1)
                                        : "transparent"
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            x: 8
                            spacing: 7
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: pageRow.modelData.symbol
                                pointSize: 10
                                color: Theme.textPrimary
                            }
                            PlainText {
                                text: pageRow.modelData.label
                                font: Theme.font(10.5, pageRow.selected ? Font.DemiBold : Font.Normal)
                                color: Theme.textPrimary
                            }
                        }
                    }
                }
            }
        }
        Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: Theme.hairline }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 12
            spacing: 6
            PlainText {
                text: settingsWindow.group
                font: Theme.font(10.5, Font.Bold)
                color: Theme.textPrimary
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 40
                radius: 8
                color: Theme.surfaceRaised
                border.width: 1
                border.color: Theme.hairline
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 8
                    spacing: 6
                    PlainText {
                        Layout.fillWidth: true
                        text: settingsWindow.rowLabel
                        font: Theme.font(10.5, Font.Normal)
                        color: Theme.textPrimary
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        id: chooser
                        objectName: "chooser"
                        implicitWidth: choiceRow.implicitWidth + 20
                        implicitHeight: 24
                        radius: 6
                        color: Qt.rgba(Theme.textPrimary.r, Theme.textPrimary.g, Theme.textPrimary.b, 0.08)
                        Row {
                            id: choiceRow
                            anchors.centerIn: parent
                            spacing: 5
                            PlainText {
                                objectName: "choice"
                                anchors.verticalCenter: parent.verticalCenter
                                text: settingsWindow.choice
                                font: Theme.font(10, Font.Medium)
                                color: Theme.textPrimary
                            }
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "chevron.right"
                                rotation: 90
                                pointSize: 8
                                color: Theme.textSecondary
                            }
                        }
                        PressedCorner {
                            LessonPointer {
                                objectName: "chooserPointer"
                                anchors.centerIn: parent
                                pressing: true
                            }
                        }
                    }
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
