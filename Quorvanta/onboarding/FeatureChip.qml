import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// One feature of the welcome page: symbol tile, title and a short detail.
Item {
    id: chip

    property var feature: ({ symbol: "", title: "", detail: "" })

    implicitHeight: column.implicitHeight + 24
    Accessible.role: Accessible.StaticText
    Accessible.name: feature.title + ", " + feature.detail

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 4

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 38
            implicitHeight: 38
            radius: 11
            color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.14)
            SymbolIcon {
                anchors.centerIn: parent
                symbol: chip.feature.symbol
                pointSize: 17
                color: Theme.brandAccent
            }
        }
        PlainText {
            Layout.alignment: Qt.AlignHCenter
            text: chip.feature.title
            font: Theme.caption12
            color: Theme.textPrimary
        }
        // As many lines as the language needs: the chips line up at their tops.
        WrappedText {
            Layout.fillWidth: true
            plain: chip.feature.detail
            font: Theme.micro10
            color: Theme.textTertiary
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
