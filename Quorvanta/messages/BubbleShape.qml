import QtQuick

// A rounded rectangle whose one bottom corner is tighter: the bubble's tail side. Two plain
// rectangles draw it: a path shape in every bubble made a long thread slow to open. The small one
// squares off the big one's tail corner; it reaches past that corner's curve, so its own other
// corners lie inside the big one and only the tight corner shows.
Item {
    id: shape

    property color fill
    // The tight corner is at the bottom right (else bottom left).
    property bool tailRight
    readonly property real big: Math.min(18, height / 2, width / 2)
    readonly property real small: Math.min(6, big)

    Rectangle {
        anchors.fill: parent
        radius: shape.big
        color: shape.fill
    }
    Rectangle {
        anchors.bottom: parent.bottom
        anchors.right: shape.tailRight ? parent.right : undefined
        anchors.left: shape.tailRight ? undefined : parent.left
        width: shape.big + shape.small
        height: shape.big + shape.small
        radius: shape.small
        color: shape.fill
    }
}
