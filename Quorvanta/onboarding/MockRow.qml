import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// One row of a phone settings list: title, optional second line, optional tint and accessory.
Rectangle {
    id: mockRow

    property string title
    property string subtitle
    property bool highlighted: false
    // A tap pictured on the row's corner, with room kept for it beside the texts.
    property bool tapped: false
    // The accessory at the trailing end, if any.
    default property alias trailing: trailingSlot.data

    implicitHeight: row.implicitHeight + 18
    Layout.fillWidth: true
    color: highlighted ? Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.28) : "transparent"

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: mockRow.tapped ? 12 + tap.width / 2 : 12
        anchors.topMargin: 9
        anchors.bottomMargin: 9

        // The texts wrap, so the accessory stays on the phone's screen in every language.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            LabelText {
                objectName: "rowTitle"
                Layout.fillWidth: true
                plain: mockRow.title
                color: "white"
                font: Theme.font(13, Font.Medium)
            }
            WrappedText {
                objectName: "rowSubtitle"
                Layout.fillWidth: true
                visible: mockRow.subtitle.length > 0
                plain: mockRow.subtitle
                color: Qt.rgba(1, 1, 1, 0.55)
                font: Theme.font(10, Font.Normal)
            }
        }
        Item {
            id: trailingSlot
            objectName: "rowTrailing"
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
    PressedCorner {
        visible: mockRow.tapped
        TapPulse {
            id: tap
            anchors.centerIn: parent
        }
    }
}
