pragma Singleton
import QtQuick

// The one clock every Spinner steps by, a few times a second: spinners on screen together change
// in the same frame, and nothing ticks while none is shown.
QtObject {
    id: clock

    // The spinners stepping now.
    property int users: 0
    property int step: 0

    readonly property Timer ticker: Timer {
        interval: 200
        repeat: true
        running: clock.users > 0
        onTriggered: clock.step = (clock.step + 1) % 1000
    }
}
