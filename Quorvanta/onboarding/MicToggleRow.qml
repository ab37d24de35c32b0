import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The webcam screen's switch that installs and uses the phone microphone, as the lesson shows it.
Item {
    id: toggleRow

    property bool on: true
    readonly property Item toggle: micToggle

    implicitWidth: 320
    width: 320
    implicitHeight: row.implicitHeight + 28

    SoftShadow { anchors.fill: card; radius: 10; blur: 10; offsetY: 4; color: Qt.rgba(0, 0, 0, 0.14) }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 10
        color: Theme.surface
        border.width: 1
        border.color: Theme.subtleFill
    }
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        spacing: 10
        SymbolIcon {
            Layout.preferredWidth: 24
            symbol: "mic.fill"
            pointSize: 16
            color: Theme.brandAccent
        }
        // A long label wraps: the switch stays on the card in every language.
        WrappedText {
            Layout.fillWidth: true
            plain: qsTr("폰을 다른 앱의 마이크로")
            font: Theme.body13Medium
            color: Theme.textPrimary
        }
        DesktopSwitch { id: micToggle; objectName: "micToggle"; on: toggleRow.on }
    }
}
