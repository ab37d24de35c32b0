import QtQuick

// A faint fill and a slight scale while the pointer is over the content.
Item {
    id: highlight

    property real scaleWhileHovered: 1.0
    property real radius: 8
    readonly property bool hovering: hover.hovered
    default property alias content: contentArea.data

    implicitWidth: contentArea.childrenRect.width
    implicitHeight: contentArea.childrenRect.height
    scale: hovering ? scaleWhileHovered : 1
    Behavior on scale { SpringNumberAnimation { spring: Theme.hoverSpring } }

    HoverHandler { id: hover }
    Rectangle {
        objectName: "hoverFill"
        anchors.fill: parent
        radius: highlight.radius
        color: Theme.primary
        opacity: highlight.hovering ? 0.06 : 0
        Behavior on opacity { SpringNumberAnimation { spring: Theme.hoverSpring } }
    }
    Item {
        id: contentArea
        anchors.fill: parent
    }
}
