import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The camera extensions sheet: what the extension does, the app's switch with the pointer on it,
// and "완료".
Item {
    id: sheet

    property bool on: true

    implicitWidth: 350
    implicitHeight: 224
    width: 350
    height: 224

    SoftShadow { anchors.fill: card; radius: 14; blur: 18; offsetY: 9; color: Qt.rgba(0, 0, 0, 0.28) }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 14
        color: Theme.surfaceRaised
        border.width: 1
        border.color: Theme.hairline
    }
    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 26
        spacing: 9

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: descriptionRow.implicitHeight + 22
            radius: 9
            color: Theme.surfaceSecondary
            RowLayout {
                id: descriptionRow
                anchors.fill: parent
                anchors.margins: 11
                spacing: 10
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 30
                    implicitHeight: 30
                    radius: 7
                    color: "#8A9099"
                    SymbolIcon { anchors.centerIn: parent; symbol: "web.camera"; pointSize: 13; color: "white" }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 2
                    PlainText {
                        text: qsTr("카메라 확장 프로그램")
                        font: Theme.font(12, Font.DemiBold)
                        color: Theme.textPrimary
                    }
                    PlainText {
                        Layout.fillWidth: true
                        text: qsTr("외부 카메라를 연결하고 제어할 수 있어요. 백그라운드에서 실행돼요.")
                        font: Theme.font(9.5, Font.Normal)
                        color: Theme.textTertiary
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: appRow.implicitHeight + 22
            radius: 9
            color: Theme.surfaceSecondary
            RowLayout {
                id: appRow
                anchors.fill: parent
                anchors.margins: 11
                spacing: 10
                // The app's own icon stands in the tile.
                Rectangle {
                    implicitWidth: 30
                    implicitHeight: 30
                    radius: 7
                    color: "#18A36B"
                    Image {
                        anchors.centerIn: parent
                        source: "qrc:/Quorvanta/Ui/BrandMark.svg"
                        sourceSize.width: 16
                        sourceSize.height: 16
                    }
                }
                ColumnLayout {
                    spacing: 1
                    PlainText { text: "Quorvanta.app"; font: Theme.font(12, Font.Medium); color: Theme.textPrimary }
                    PlainText { text: "Quorvanta Camera"; font: Theme.font(9.5, Font.Normal); color: Theme.textTertiary }
                }
                Item { Layout.fillWidth: true }
                MacToggle {
                    objectName: "extensionToggle"
                    on: sheet.on
                    MacCursor {
                        objectName: "toggleCursor"
                        pressing: true
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: 2
                        x: parent.width - width + 18
                    }
                }
                SymbolIcon { symbol: "info.circle"; pointSize: 13; color: Theme.textTertiary }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Rectangle {
                implicitWidth: 62
                implicitHeight: 26
                radius: 6
                color: "#0A7CFF"
                PlainText { anchors.centerIn: parent; text: qsTr("완료"); font: Theme.font(12, Font.DemiBold); color: "white" }
            }
        }
    }
}
