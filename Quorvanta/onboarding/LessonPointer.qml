import QtQuick
import Quorvanta.Ui

// The mouse pointer of the lessons; mid-click it shrinks and a ring pulses out from it.
Item {
    id: cursor

    property bool pressing: false

    implicitWidth: 20
    implicitHeight: 20

    Rectangle {
        id: ring
        objectName: "pressRing"
        anchors.centerIn: parent
        width: 26
        height: 26
        radius: 13
        color: "transparent"
        border.width: 2
        border.color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.5)
        visible: cursor.pressing
        ParallelAnimation {
            running: cursor.pressing
            loops: Animation.Infinite
            NumberAnimation { target: ring; property: "scale"; from: 0.6; to: 1.4; duration: 600; easing.type: Easing.OutQuad }
            NumberAnimation { target: ring; property: "opacity"; from: 1; to: 0; duration: 600; easing.type: Easing.OutQuad }
        }
    }
    // A white outline behind the dark arrow, as the desktop's pointer has: it reads on a dark
    // card as on a light window, in either colour scheme.
    SymbolIcon {
        anchors.centerIn: arrow
        anchors.horizontalCenterOffset: 0.5
        symbol: "cursorarrow"
        pointSize: 19
        color: "white"
        scale: arrow.scale
    }
    SymbolIcon {
        id: arrow
        objectName: "cursorArrow"
        anchors.centerIn: parent
        symbol: "cursorarrow"
        pointSize: 17
        color: "#1D1D1F"
        scale: cursor.pressing ? 0.82 : 1
        Behavior on scale { SpringNumberAnimation { spring: Theme.pressSpring } }
    }
}
