import QtQuick
import Quorvanta.Ui

// A phone's adb state as a tinted capsule; the text is shown as it stands.
Rectangle {
    id: badge

    property string text
    property string symbol
    // "success", "warning" or "secondary".
    property string tone: "secondary"

    readonly property color tint: tone === "success" ? Theme.success
                                  : tone === "warning" ? Theme.warning : Theme.textSecondary

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
    Accessible.role: Accessible.StaticText
    Accessible.name: badge.text
    Accessible.ignored: !visible

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: badge.symbol
            pointSize: 12
            color: badge.tint
            Accessible.ignored: true
        }
        PlainText {
            objectName: "badgeText"
            anchors.verticalCenter: parent.verticalCenter
            text: badge.text
            font: Theme.caption12
            color: badge.tint
        }
    }
}
