import QtQuick
import Quorvanta.Ui

// The call button's face: a handset in a green circle, with a small phone badge saying the call
// goes out from the phone.
Item {
    id: glyph

    property real size: 64
    property bool filled: true
    property bool active: true

    readonly property real symbolSize: size * 0.36
    readonly property real badgeSize: Math.max(size * 0.26, 8)
    readonly property real badgePadding: size * 0.07
    readonly property real badgeStroke: Math.max(size * 0.03, 1)
    readonly property real badgeOffset: size * 0.06

    width: size
    height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("내 휴대폰으로 발신")

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: !glyph.filled ? Qt.alpha(Theme.success, 0.14) : glyph.active ? Theme.success : Qt.rgba(0.56, 0.56, 0.58, 0.4)
    }
    SymbolIcon {
        anchors.centerIn: parent
        symbol: "phone.fill"
        pointSize: glyph.symbolSize
        color: glyph.filled ? Theme.onAccent : Theme.success
    }
    Rectangle {
        objectName: "originBadge"
        x: glyph.width - width + glyph.badgeOffset
        y: glyph.height - height + glyph.badgeOffset
        width: glyph.badgeSize + 2 * glyph.badgePadding
        height: width
        radius: width / 2
        color: Theme.surface
        border.width: glyph.badgeStroke
        border.color: Theme.hairline
        SymbolIcon {
            anchors.centerIn: parent
            symbol: "iphone.gen3"
            pointSize: glyph.badgeSize
            color: Theme.textSecondary
        }
    }
}
