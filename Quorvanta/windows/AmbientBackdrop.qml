import QtQuick
import Qt5Compat.GraphicalEffects
import Quorvanta.Ui

// The full-bleed backdrop behind the mirrored phone and the pop-out placeholder.
Item {
    id: backdrop

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }
    RadialGradient {
        anchors.fill: parent
        horizontalRadius: 560
        verticalRadius: 560
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.22) }
            GradientStop { position: 0.5; color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.04) }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(1, 1, 1, 0.04) }
            GradientStop { position: 0.5; color: "transparent" }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.3) }
        }
    }
}
