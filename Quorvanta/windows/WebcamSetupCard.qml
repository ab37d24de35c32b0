import QtQuick
import Quorvanta.Ui

// A one-time set-up step of the virtual camera, on the page above the preview.
Rectangle {
    id: card

    property string symbol
    property string title
    property string message
    // What went wrong the last time; shown under the message.
    property string problem
    property string primaryTitle
    property string secondaryTitle
    signal primaryClicked()
    signal secondaryClicked()

    width: Math.min(520, parent ? parent.width - 40 : 520)
    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: Theme.surfaceRaised
    border.color: Theme.hairline
    Accessible.role: Accessible.Grouping
    Accessible.name: title
    Accessible.ignored: !visible

    Row {
        id: row
        anchors { fill: parent; margins: 12 }
        spacing: 12
        SymbolIcon {
            width: 26
            symbol: card.symbol
            pointSize: 20
            color: Theme.brandAccent
            Accessible.ignored: true
        }
        Column {
            width: row.width - 38
            spacing: 4
            PlainText {
                text: card.title
                font: Theme.headline15
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
            }
            WrappedText {
                width: parent.width
                plain: card.message
                font: Theme.caption11
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.ignored: !visible
            }
            WrappedText {
                objectName: "setupProblem"
                width: parent.width
                visible: card.problem !== ""
                plain: card.problem
                font: Theme.caption11
                color: Theme.dangerText
                Accessible.role: Accessible.StaticText
                Accessible.ignored: !visible
            }
            Row {
                topPadding: 2
                spacing: 8
                ProminentButton {
                    objectName: "primaryButton"
                    text: card.primaryTitle
                    onClicked: card.primaryClicked()
                }
                SecondaryButton {
                    objectName: "secondaryButton"
                    text: card.secondaryTitle
                    onClicked: card.secondaryClicked()
                }
            }
        }
    }
}
