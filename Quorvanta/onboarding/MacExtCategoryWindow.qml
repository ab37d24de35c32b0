import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The settings pane of login items and extensions, by category, with the pointer on the camera
// extensions' ⓘ.
MacWindow {
    title: "로그인 항목 및 확장 프로그램"

    ColumnLayout {
        width: 360
        spacing: 7

        PlainText {
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            text: qsTr("확장 프로그램")
            font: Theme.font(11, Font.DemiBold)
            color: Theme.textSecondary
        }
        Rectangle {
            Layout.leftMargin: 14
            implicitWidth: 210
            implicitHeight: 23
            radius: 7
            color: Theme.surfaceSecondary
            Row {
                anchors.fill: parent
                anchors.margins: 2
                spacing: 2
                Repeater {
                    model: [{ label: "앱별", selected: false }, { label: "카테고리별", selected: true }]
                    Rectangle {
                        required property var modelData
                        width: (210 - 6) / 2
                        height: 19
                        radius: 5
                        color: modelData.selected ? "#0A7CFF" : "transparent"
                        PlainText {
                            anchors.centerIn: parent
                            text: parent.modelData.label
                            font: Theme.font(10.5, Font.Medium)
                            color: parent.modelData.selected ? "white" : Theme.textSecondary
                        }
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            implicitHeight: list.implicitHeight
            radius: 8
            color: Theme.surface
            border.width: 1
            border.color: Theme.subtleFill
            ColumnLayout {
                id: list
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 0
                MacExtCategoryRow {
                    objectName: "shareRow"
                    symbol: "square.and.arrow.up"
                    tile: "#3B82F6"
                    title: "공유"
                    subtitle: "단축어, 메모, 메시지 외"
                }
                Rectangle { Layout.fillWidth: true; Layout.leftMargin: 46; implicitHeight: 1; color: Theme.hairline }
                MacExtCategoryRow {
                    objectName: "cameraExtensionsRow"
                    symbol: "web.camera"
                    tile: "#8A9099"
                    title: "카메라 확장 프로그램"
                    subtitle: "Quorvanta Camera"
                    pointed: true
                }
            }
        }
    }
}
