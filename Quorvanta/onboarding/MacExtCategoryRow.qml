import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// One entry of the extensions list: coloured tile, title and subtitle, and the ⓘ symbol.
Item {
    id: entry

    property string symbol
    property color tile
    property string title
    property string subtitle
    property bool pointed: false

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 14

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 9
        Rectangle {
            implicitWidth: 25
            implicitHeight: 25
            radius: 6
            color: entry.tile
            SymbolIcon { anchors.centerIn: parent; symbol: entry.symbol; pointSize: 12; color: "white" }
        }
        ColumnLayout {
            spacing: 0
            PlainText { text: entry.title; font: Theme.font(12, Font.Normal); color: Theme.textPrimary }
            PlainText { text: entry.subtitle; font: Theme.font(9.5, Font.Normal); color: Theme.textTertiary }
        }
        Item { Layout.fillWidth: true }
        SymbolIcon {
            id: info
            symbol: "info.circle"
            pointSize: 13
            color: Theme.textTertiary
            MacCursor {
                objectName: "infoCursor"
                visible: entry.pointed
                pressing: true
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 9
                x: parent.width - width + 16
            }
        }
    }
}
