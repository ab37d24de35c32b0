import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The app's scroll bar: a thin rounded thumb, there only while there is something to scroll,
// faint at rest and firmer while scrolling or under the pointer.
ScrollBar {
    id: bar

    padding: 2
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height
    Accessible.ignored: true

    // Only the thumb goes when there is nothing to scroll: a hidden bar would still be listed to
    // screen readers.
    contentItem: Rectangle {
        visible: bar.policy !== ScrollBar.AlwaysOff && bar.size < 1.0
        implicitWidth: bar.hovered || bar.pressed ? 8 : 6
        implicitHeight: bar.hovered || bar.pressed ? 8 : 6
        radius: Math.min(width, height) / 2
        color: Theme.textTertiary
        opacity: bar.active || bar.hovered ? 1 : 0.7
        Behavior on opacity { NumberAnimation { duration: 150 } }
    }
}
