pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// A device chooser's open list, GNOME popover style: the heading, then the devices with the chosen
// one ticked in the middle row.
Item {
    id: list

    property string heading
    property string selected
    // The two unchosen devices, above and below the chosen one.
    property var others: [qsTr("내장 마이크"), qsTr("외부 헤드셋")]

    implicitWidth: 230
    implicitHeight: column.implicitHeight + 6

    SoftShadow { anchors.fill: card; radius: 10; blur: 14; offsetY: 7; color: Qt.rgba(0, 0, 0, 0.22) }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 10
        color: Theme.surfaceRaised
        border.width: 1
        border.color: Theme.hairline
    }
    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0
        PlainText {
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            Layout.bottomMargin: 4
            objectName: "menuHeading"
            text: list.heading
            font: Theme.micro10
            color: Theme.textTertiary
        }
        Repeater {
            model: [{ name: list.others[0], ticked: false }, { name: list.selected, ticked: true },
                    { name: list.others[1], ticked: false }]
            Rectangle {
                id: deviceRow
                required property var modelData
                required property int index
                objectName: "deviceRow" + index
                readonly property bool ticked: modelData.ticked
                readonly property string name: modelData.name
                Layout.fillWidth: true
                Layout.leftMargin: 4
                Layout.rightMargin: 4
                implicitHeight: rowLayout.implicitHeight + 12
                radius: 6
                color: ticked ? Qt.rgba(Theme.textPrimary.r, Theme.textPrimary.g, Theme.textPrimary.b, 0.08)
                              : "transparent"
                RowLayout {
                    id: rowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    spacing: 8
                    PlainText {
                        text: deviceRow.name
                        font: Theme.font(12, deviceRow.ticked ? Font.DemiBold : Font.Normal)
                        color: Theme.textPrimary
                    }
                    Item { Layout.fillWidth: true }
                    SymbolIcon {
                        symbol: "checkmark"
                        pointSize: 10
                        color: Theme.textPrimary
                        opacity: deviceRow.ticked ? 1 : 0
                    }
                }
            }
        }
    }
}
