import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A lesson in the hub: icon, title, description and a play symbol that lights on hover.
AbstractButton {
    id: card

    property var tutorial: ({ id: "", title: "", symbol: "", subtitle: "" })
    readonly property bool hover: hovered

    padding: 12
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true
    scale: hover ? 1.01 : 1
    Behavior on scale { SpringNumberAnimation { spring: Theme.hoverSpring } }
    Accessible.role: Accessible.Button
    Accessible.name: tutorial.title
    Accessible.description: tutorial.subtitle
    Accessible.onPressAction: card.clicked()

    background: CardBackground { radius: 16 }
    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            implicitWidth: 52
            implicitHeight: 52
            radius: 10
            color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.14)
            SymbolIcon {
                anchors.centerIn: parent
                symbol: card.tutorial.symbol
                pointSize: 22
                color: Theme.brandAccent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            // A long title wraps: the play symbol stays on the card in every language.
            LabelText {
                objectName: "cardTitle"
                Layout.fillWidth: true
                plain: card.tutorial.title
                font: Theme.cardTitle15
                color: Theme.textPrimary
            }
            WrappedText {
                Layout.fillWidth: true
                plain: card.tutorial.subtitle
                font: Theme.footnote11
                color: Theme.textSecondary
            }
        }
        SymbolIcon {
            objectName: "cardPlay"
            symbol: "play.circle.fill"
            pointSize: 20
            color: card.hover ? Theme.brandAccent : Theme.textSecondary
        }
    }
}
