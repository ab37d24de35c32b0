import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui

// One scheduled message: who, when, what, and a cancel button without confirmation. A message
// whose send failed says why and offers to send it again.
CardBackground {
    id: row

    property string name
    property string text
    property date date
    property bool failed: false
    property string failure

    signal cancel()
    signal retry()

    readonly property string whenText: TextHelpers.daySectionLabel(row.date) + " " + TextHelpers.timeLabel(row.date)

    radius: 8
    implicitHeight: layout.implicitHeight + 16

    Accessible.role: Accessible.ListItem
    Accessible.name: row.name + ", " + row.whenText + ", " + row.text + (row.failed ? ", " + row.failure : "")

    RowLayout {
        id: layout
        x: 12
        y: 8
        width: row.width - 24
        spacing: 12

        Monogram {
            Layout.alignment: Qt.AlignVCenter
            name: row.name
            size: 38
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                PlainText {
                    objectName: "name"
                    Layout.fillWidth: true
                    text: row.name
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.body13Medium
                    color: Theme.textPrimary
                }
                SymbolIcon {
                    symbol: "clock"
                    pointSize: 11
                    color: Theme.brandAccent
                }
                PlainText {
                    objectName: "when"
                    text: row.whenText
                    font: Theme.footnote11
                    color: Theme.brandAccent
                }
            }
            WrappedText {
                objectName: "body"
                Layout.fillWidth: true
                plain: row.text
                elide: Text.ElideRight
                maximumLineCount: 2
                font: Theme.caption11
                color: Theme.textSecondary
            }
            RowLayout {
                Layout.fillWidth: true
                visible: row.failed
                spacing: 6
                WrappedText {
                    objectName: "failure"
                    Layout.fillWidth: true
                    plain: row.failure
                    font: Theme.caption11
                    color: Theme.dangerText
                    Accessible.role: Accessible.StaticText
                    Accessible.ignored: !visible
                }
                SecondaryButton {
                    objectName: "retryButton"
                    text: qsTr("다시 보내기")
                    font: Theme.caption11
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.ignored: !visible
                    onClicked: row.retry()
                }
            }
        }

        AbstractButton {
            objectName: "cancelButton"
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 22
            implicitHeight: 22
            contentItem: SymbolIcon {
                symbol: "xmark.circle.fill"
                pointSize: 16
                color: Theme.textTertiary
            }
            ToolTip.visible: hovered
            ToolTip.text: qsTr("예약 취소")
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("예약 취소")
            Accessible.onPressAction: row.cancel()
            onClicked: row.cancel()
        }
    }
}
