import QtQuick
import Quorvanta.Ui

// The one shape and colour of every sheet and dialog: the window's background colour, rounded by the
// theme's sheet radius, a hairline edge and a soft shadow. Content that fills a sheet to its edges
// leaves the corners to this surface.
Item {
    id: surface
    objectName: "sheetBackground"

    readonly property real radius: Theme.sheetRadius

    SoftShadow {
        anchors.fill: parent
        radius: surface.radius
        blur: 24
        offsetY: 8
        color: Qt.rgba(0, 0, 0, 0.24)
    }
    Rectangle {
        anchors.fill: parent
        radius: surface.radius
        color: Theme.appBackground
        border.color: Theme.hairline
    }
}
