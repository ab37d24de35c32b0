pragma ComponentBehavior: Bound
import QtQuick

// The busy indicator: a ring of dots in the colour `tint`, the brightest stepping round a few
// times a second. It steps rather than spins: an animation at the display's rate redraws the whole
// window every frame, which costs cores without a GPU.
Item {
    id: spinner

    property bool running: true
    property color tint: Theme.textSecondary
    readonly property int dots: 8
    readonly property bool stepping: running && visible
    property bool counted: false

    implicitWidth: 20
    implicitHeight: 20
    Accessible.role: Accessible.Indicator

    function count(on) {
        if (on === counted)
            return
        counted = on
        SpinnerClock.users += on ? 1 : -1
    }
    onSteppingChanged: count(stepping)
    Component.onCompleted: count(stepping)
    Component.onDestruction: count(false)

    Item {
        id: ring
        readonly property real side: Math.min(spinner.width, spinner.height)
        anchors.centerIn: parent
        width: side
        height: side
        visible: spinner.running

        Repeater {
            model: spinner.dots
            Rectangle {
                required property int index
                readonly property real angle: 2 * Math.PI * index / spinner.dots
                readonly property int behind: ((SpinnerClock.step - index) % spinner.dots + spinner.dots) % spinner.dots
                readonly property real orbit: (ring.side - width) / 2
                width: Math.max(2, ring.side * 0.22)
                height: width
                radius: width / 2
                x: ring.side / 2 + orbit * Math.sin(angle) - width / 2
                y: ring.side / 2 - orbit * Math.cos(angle) - height / 2
                color: spinner.tint
                // The lit dot with a fading tail behind it.
                opacity: Math.max(0.25, 1 - 0.2 * behind)
            }
        }
    }
}
