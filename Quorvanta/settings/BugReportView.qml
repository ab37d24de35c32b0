import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Settings

// The bug-report sheet: the user's description, the diagnostics collected when it opens, and
// copy, save, cancel and send.
Item {
    id: sheet

    property QtObject bridge: null
    property QtObject deviceManager: null
    readonly property BugReport report: bugReport

    signal dismissed()
    // The report is on its way as the event `reportId`; the sheet can go.
    signal sent(string reportId)

    function send() {
        const reportId = bugReport.send()
        if (reportId !== "")
            sheet.sent(reportId)
    }

    implicitWidth: 540
    implicitHeight: 500

    BugReport {
        id: bugReport
        bridge: sheet.bridge
        deviceManager: sheet.deviceManager
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        ColumnLayout {
            spacing: 4
            PlainText {
                text: qsTr("버그 리포트 보내기")
                font: Theme.headline15
                color: Theme.textPrimary
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            WrappedText {
                plain: qsTr("무슨 문제가 있었는지 적어주세요. 아래 진단 정보가 함께 전달돼 원인을 빨리 찾는 데 도움이 됩니다.")
                font: Theme.body13Medium
                color: Theme.textSecondary
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
            }
        }

        ThemedTextArea {
            id: detailField
            objectName: "detailField"
            placeholderText: qsTr("예: 미러링이 검은 화면에서 멈춰요…")
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(Math.max(contentHeight + 16, 3 * 18 + 16), 6 * 18 + 16)
            onTextChanged: bugReport.detail = text
            Accessible.name: placeholderText
        }

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            PlainText {
                text: qsTr("진단 정보 (자동 수집됨)")
                font: Theme.font(11, Font.DemiBold)
                color: Theme.textTertiary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Rectangle {
                radius: 8
                color: Theme.surfaceSecondary
                Layout.fillWidth: true
                Layout.preferredHeight: 170
                ThemedScrollView {
                    anchors.fill: parent
                    anchors.margins: 8
                    clip: true
                    // The wrapped text's own height: its implicit height counts the lines unwrapped,
                    // which left the end of a long report out of reach.
                    contentWidth: availableWidth
                    contentHeight: diagnosticsText.height
                    TextEdit {
                        id: diagnosticsText
                        objectName: "diagnosticsText"
                        width: parent.width
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        text: bugReport.diagnostics !== "" ? bugReport.diagnostics : qsTr("수집 중…")
                        font: Theme.monospaced11
                        color: Theme.textSecondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }

        WrappedText {
            objectName: "saveError"
            visible: bugReport.saveError !== ""
            plain: bugReport.saveError
            font: Theme.caption12
            color: Theme.dangerText
            Layout.fillWidth: true
            Accessible.role: Accessible.AlertMessage
            Accessible.ignored: !visible
        }
        WrappedText {
            objectName: "sendError"
            visible: bugReport.sendError !== ""
            plain: bugReport.sendError
            font: Theme.caption12
            color: Theme.dangerText
            Layout.fillWidth: true
            Accessible.role: Accessible.AlertMessage
            Accessible.ignored: !visible
        }

        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            FormButton {
                objectName: "copyButton"
                text: bugReport.copied ? qsTr("복사됨") : qsTr("복사")
                symbol: bugReport.copied ? "checkmark" : "doc.on.doc"
                ToolTip.text: qsTr("문제 설명과 진단 정보를 클립보드에 복사해요")
                ToolTip.visible: hovered
                Accessible.description: ToolTip.text
                onClicked: bugReport.copy()
            }
            FormButton {
                objectName: "saveButton"
                text: qsTr("파일로 저장")
                symbol: "arrow.down.doc"
                ToolTip.text: qsTr("리포트를 텍스트 파일로 저장해요")
                ToolTip.visible: hovered
                Accessible.description: ToolTip.text
                onClicked: bugReport.save()
            }
            Item { Layout.fillWidth: true }
            FormButton {
                objectName: "cancelButton"
                text: qsTr("취소")
                onClicked: sheet.dismissed()
            }
            ProminentButton {
                objectName: "sendButton"
                text: qsTr("보내기")
                enabled: bugReport.diagnostics !== ""
                ToolTip.text: qsTr("진단 정보와 함께 버그 리포트를 보내요")
                ToolTip.visible: hovered
                Accessible.role: Accessible.Button
                Accessible.description: ToolTip.text
                onClicked: sheet.send()
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        onActivated: sheet.dismissed()
    }
    // Return sends unless the description field takes it for a new line; Ctrl+Return always sends.
    Shortcut {
        sequences: ["Return", "Ctrl+Return"]
        enabled: bugReport.diagnostics !== ""
        onActivated: sheet.send()
    }

    // Collected after the sheet is drawn, once per presentation.
    Timer {
        interval: 0
        running: true
        onTriggered: bugReport.collect()
    }
}
