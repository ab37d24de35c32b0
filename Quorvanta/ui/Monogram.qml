import QtQuick
import Quorvanta.Ui

// A coloured disc with a name's initials; a person symbol for phone numbers and a red shield for
// spam-like names.
Item {
    id: monogram

    property string name
    property real size: 32

    readonly property bool spamLike: TextHelpers.looksLikeSpam(name)
    readonly property bool phoneLike: !spamLike && TextHelpers.looksLikePhoneNumber(name)
    readonly property color discColor: spamLike ? Theme.danger
                                                : Theme.avatarPalette[TextHelpers.monogramPaletteIndex(name)]

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        objectName: "disc"
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(monogram.discColor, 1.15) }
            GradientStop { position: 1; color: monogram.discColor }
        }
    }
    SymbolIcon {
        objectName: "spamSymbol"
        anchors.centerIn: parent
        visible: monogram.spamLike
        symbol: "exclamationmark.shield.fill"
        pointSize: monogram.size * 0.44
        color: "white"
    }
    SymbolIcon {
        objectName: "personSymbol"
        anchors.centerIn: parent
        visible: monogram.phoneLike
        symbol: "person.fill"
        pointSize: monogram.size * 0.42
        color: Qt.rgba(1, 1, 1, 0.95)
    }
    PlainText {
        objectName: "initials"
        anchors.centerIn: parent
        width: monogram.size * 0.8
        visible: !monogram.spamLike && !monogram.phoneLike
        text: TextHelpers.monogramInitials(monogram.name)
        font: Theme.font(monogram.size * 0.42, Font.DemiBold)
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, monogram.size * 0.42 * 0.6)
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.1)
        border.width: 0.5
    }
}
