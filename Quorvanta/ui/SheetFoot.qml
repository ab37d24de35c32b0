import QtQuick
import Quorvanta.Ui

// The tinted foot of a sheet: its lower corners are the sheet's rounded ones, its upper edge is
// straight, and the tint is laid once, so a translucent one shows no band.
Item {
    id: foot

    property color color: Theme.thinPanel

    clip: true

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: -radius
        radius: Theme.sheetRadius
        color: foot.color
    }
}
