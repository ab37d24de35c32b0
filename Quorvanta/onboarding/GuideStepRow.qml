import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Quorvanta.Ui

// One step of the onboarding guide: number badge, title and the full detail; a click selects it.
AbstractButton {
    id: stepRow

    property int number: 1
    property string title
    property string detail
    property bool current: false

    Layout.fillWidth: true
    padding: 12
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: detail
    Accessible.onPressAction: stepRow.clicked()

    background: Rectangle {
        radius: 10
        color: stepRow.current ? Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.1)
                               : "transparent"
    }
    contentItem: RowLayout {
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 26
            implicitHeight: 26
            radius: 13
            color: stepRow.current ? Theme.accentFill : Theme.surfaceSecondary
            PlainText {
                anchors.centerIn: parent
                text: stepRow.number
                font: Theme.cardTitle15
                color: stepRow.current ? Theme.onAccent : Theme.textSecondary
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            spacing: 2
            PlainText {
                text: stepRow.title
                font: Theme.cardTitle15
                color: stepRow.current ? Theme.textPrimary : Theme.textSecondary
            }
            WrappedText {
                Layout.fillWidth: true
                plain: stepRow.detail
                font: Theme.body13Medium
                color: Theme.textSecondary
            }
        }
    }
}
