import QtQuick
import QtQuick.Shapes

// A rounded rectangle whose one bottom corner is tighter: the bubble's tail side.
Shape {
    id: shape

    property color fill
    // The tight corner is at the bottom right (else bottom left).
    property bool tailRight
    readonly property real big: Math.min(18, height / 2, width / 2)
    readonly property real small: Math.min(6, big)
    readonly property real bottomRight: tailRight ? small : big
    readonly property real bottomLeft: tailRight ? big : small

    ShapePath {
        strokeWidth: -1
        fillColor: shape.fill
        startX: shape.big
        startY: 0
        PathLine { x: shape.width - shape.big; y: 0 }
        PathArc { x: shape.width; y: shape.big; radiusX: shape.big; radiusY: shape.big }
        PathLine { x: shape.width; y: shape.height - shape.bottomRight }
        PathArc { x: shape.width - shape.bottomRight; y: shape.height; radiusX: shape.bottomRight; radiusY: shape.bottomRight }
        PathLine { x: shape.bottomLeft; y: shape.height }
        PathArc { x: 0; y: shape.height - shape.bottomLeft; radiusX: shape.bottomLeft; radiusY: shape.bottomLeft }
        PathLine { x: 0; y: shape.big }
        PathArc { x: shape.big; y: 0; radiusX: shape.big; radiusY: shape.big }
    }
}
