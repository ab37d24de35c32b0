import QtQuick
import QtQuick.Window

// A window of the mirror kind: opens at 380 x 800 and is never restored at the next launch.
Window {
    width: 380
    height: 800
    visible: false
}
