pragma ComponentBehavior: Bound
import QtQuick

// A blurred shadow under a rounded shape, made of faint growing copies so it needs no shader.
Item {
    id: shadow

    property real radius: 0
    property real blur: 6
    property color color: Qt.rgba(0, 0, 0, 0.18)
    property real offsetY: 0
    readonly property int layers: 8

    Repeater {
        model: shadow.layers
        Rectangle {
            required property int index
            readonly property real spread: shadow.blur * (index + 1 - shadow.layers / 2) / shadow.layers
            x: -spread
            y: shadow.offsetY - spread
            width: shadow.width + 2 * spread
            height: shadow.height + 2 * spread
            radius: Math.max(0, shadow.radius + spread)
            color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b, shadow.color.a * 2 / shadow.layers)
        }
    }
}
