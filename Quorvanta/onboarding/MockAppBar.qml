import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The title bar of a phone settings screen, with its back chevron.
Item {
    id: bar

    property string title

    implicitHeight: row.implicitHeight + 16
    Layout.fillWidth: true

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 8
        SymbolIcon { symbol: "chevron.left"; pointSize: 15; color: "white" }
        // A long title wraps within the phone's screen.
        WrappedText {
            Layout.fillWidth: true
            plain: bar.title
            color: "white"
            font: Theme.font(15, Font.DemiBold)
        }
    }
}
