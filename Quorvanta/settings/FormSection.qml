import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// One group of a grouped form: an optional header, the rows on a card, an optional footer.
ColumnLayout {
    id: section

    property string title
    property string footer
    default property alias rows: card.data

    spacing: 6

    PlainText {
        visible: section.title !== ""
        text: section.title
        font: Theme.caption12
        color: Theme.textSecondary
        Layout.leftMargin: 12
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Accessible.ignored: !visible
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: card.implicitHeight + 8
        radius: 10
        color: Theme.surface
        border.color: Theme.hairline

        ColumnLayout {
            id: card
            anchors.fill: parent
            anchors.margins: 4
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 0
        }
    }

    FormFooter {
        visible: section.footer !== ""
        plain: section.footer
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
    }
}
