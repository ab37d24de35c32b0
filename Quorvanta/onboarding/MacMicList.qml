pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The microphone list of another app, with the chosen microphone ticked in the middle row.
Item {
    id: list

    property string selected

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
            text: qsTr("마이크")
            font: Theme.micro10
            color: Theme.textTertiary
        }
        Repeater {
            model: [{ name: "내장 마이크", ticked: false }, { name: list.selected, ticked: true },
                    { name: "외부 헤드셋", ticked: false }]
            Rectangle {
                id: micRow
                required property var modelData
                required property int index
                objectName: "micRow" + index
                readonly property bool ticked: modelData.ticked
                readonly property string name: modelData.name
                Layout.fillWidth: true
                implicitHeight: rowLayout.implicitHeight + 12
                color: ticked ? Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.12)
                              : "transparent"
                RowLayout {
                    id: rowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8
                    SymbolIcon {
                        symbol: "checkmark"
                        pointSize: 10
                        color: Theme.brandAccent
                        opacity: micRow.ticked ? 1 : 0
                    }
                    PlainText {
                        text: micRow.name
                        font: Theme.font(12, micRow.ticked ? Font.DemiBold : Font.Normal)
                        color: Theme.textPrimary
                    }
                    Item { Layout.fillWidth: true }
                }
            }
        }
    }
}
