import QtQuick
import Quorvanta.Ui

// The avatar of an emergency-alert conversation: a warning triangle on the badge's colour.
Rectangle {
    id: avatar

    property color tint: Theme.danger
    property real size: 40
    property real symbolSize: 17
    property bool bordered: true

    width: size
    height: size
    radius: size / 2
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(avatar.tint, 1.25) }
        GradientStop { position: 1; color: avatar.tint }
    }
    border.width: bordered ? 0.5 : 0
    border.color: Qt.rgba(1, 1, 1, 0.1)

    SymbolIcon {
        anchors.centerIn: parent
        symbol: "exclamationmark.triangle.fill"
        pointSize: avatar.symbolSize
        color: "white"
    }
}
