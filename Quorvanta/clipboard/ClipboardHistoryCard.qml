import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Clipboard

// The home page's card of the five newest copied texts; a row goes back to the clipboard and
// to the phone. Nothing at all while the history is empty.
CardBackground {
    id: card

    readonly property var entries: ClipboardHistory.entries

    radius: 16
    visible: entries.count > 0
    Accessible.ignored: !visible
    implicitWidth: 320
    implicitHeight: visible ? column.implicitHeight + 24 : 0

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 8

        RowLayout {
            Layout.fillWidth: true

            PlainText {
                text: qsTr("클립보드 기록")
                font: Theme.cardTitle15
                color: Theme.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                id: clearButton
                objectName: "clearHistory"
                flat: true
                padding: 0
                text: qsTr("기록 지우기")
                font: Theme.footnote11
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: clearButton.clicked()
                onClicked: ClipboardHistory.clear()
                contentItem: PlainText {
                    text: clearButton.text
                    font: clearButton.font
                    color: Theme.textTertiary
                }
                background: null
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Repeater {
                model: card.entries

                delegate: Button {
                    id: row

                    required property int index
                    required property string id
                    required property string title

                    objectName: "historyRow"
                    visible: index < 5
                    Layout.fillWidth: true
                    flat: true
                    padding: 0
                    topPadding: 4
                    bottomPadding: 4
                    hoverEnabled: true
                    text: title
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("컴퓨터에 다시 복사하고 폰으로 보내요")
                    ToolTip.delay: 600
                    Accessible.role: Accessible.Button
                    Accessible.name: title
                    Accessible.description: qsTr("컴퓨터에 다시 복사하고 폰으로 보내요")
                    Accessible.onPressAction: row.clicked()
                    Accessible.ignored: !visible
                    onClicked: ClipboardResend.send(row.id)
                    background: null
                    contentItem: RowLayout {
                        spacing: 8

                        SymbolIcon {
                            symbol: "doc.on.clipboard"
                            pointSize: 12
                            color: Theme.brandAccent
                            Accessible.ignored: true
                        }
                        PlainText {
                            Layout.fillWidth: true
                            text: row.title
                            font: Theme.body13Medium
                            color: Theme.textPrimary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            Accessible.ignored: true
                        }
                        SymbolIcon {
                            symbol: "arrow.up.forward.app"
                            pointSize: 11
                            color: Theme.textTertiary
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
