import QtQuick
import Quorvanta.Ui

// The card surface: a rounded surface fill, a faint inner outline and a soft shadow.
// Content goes inside, above the fill and below the outline.
Item {
    id: card

    property real radius: 16
    default property alias content: contentArea.data

    implicitWidth: contentArea.childrenRect.width
    implicitHeight: contentArea.childrenRect.height

    SoftShadow {
        anchors.fill: parent
        radius: card.radius
        blur: 6
        offsetY: 2
    }
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: Theme.surface
    }
    Item {
        id: contentArea
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: "transparent"
        border.color: Theme.subtleFill
        border.width: 1
    }
}
