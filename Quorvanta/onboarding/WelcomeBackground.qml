pragma ComponentBehavior: Bound

import QtQuick
import Quorvanta.Ui

// The welcome page's backdrop: the app background with an accent glow from the top middle.
Rectangle {
    id: background

    color: Theme.appBackground

    // A radial gradient without shaders: rings from the centre out, each fainter.
    Repeater {
        model: 23
        Rectangle {
            required property int index
            readonly property real ringRadius: 460 * (index + 1) / 23
            x: background.width / 2 - ringRadius
            y: -ringRadius
            width: 2 * ringRadius
            height: 2 * ringRadius
            radius: ringRadius
            color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.16 / 23)
        }
    }
}
