import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A titled card of the home dashboard with a link at its top right.
CardBackground {
    id: card

    property string title
    property string actionTitle
    default property alias body: bodyArea.data

    signal actionTriggered()

    radius: 16
    implicitHeight: column.implicitHeight + 24
    Accessible.role: Accessible.Grouping
    Accessible.name: Localizable.text(card.title)
    Accessible.ignored: !visible

    Column {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 8

        RowLayout {
            width: parent.width
            PlainText {
                Layout.fillWidth: true
                text: Localizable.text(card.title)
                font: Theme.cardTitle15
                color: Theme.textPrimary
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            AbstractButton {
                id: link
                objectName: "cardLink"
                text: Localizable.text(card.actionTitle)
                hoverEnabled: true
                Accessible.role: Accessible.Link
                Accessible.name: text
                Accessible.onPressAction: card.actionTriggered()
                onClicked: card.actionTriggered()
                contentItem: Row {
                    spacing: 2
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: link.text
                        font: Theme.footnote11
                        color: Theme.accentText
                    }
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "chevron.right"
                        pointSize: 10
                        color: Theme.accentText
                        Accessible.ignored: true
                    }
                }
                background: null
            }
        }
        Item {
            id: bodyArea
            width: parent.width
            implicitHeight: childrenRect.height
            height: implicitHeight
        }
    }
}
