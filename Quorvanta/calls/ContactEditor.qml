import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Quorvanta.Ui
import Quorvanta.Calls

// The sheet that edits one contact or makes a new one. It stays open while the phone saves or
// deletes, and after a refusal, with the user's edits and the reason.
Popup {
    id: sheet
    focus: true

    property ContactEditorModel editor: null
    readonly property bool busy: editor !== null && (editor.saving || editor.deleting)

    signal saveRequested()
    signal deleteRequested()
    signal cancelRequested()

    // Centred below the menu bar and as tall as the form, or as the window allows: the form scrolls.
    parent: SheetPlace.area(T.Overlay.overlay)
    anchors.centerIn: parent
    width: 440
    height: Math.min(sheetColumn.implicitHeight, parent.height - 32)
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0

    background: SheetBackground {}

    ColumnLayout {
        id: sheetColumn
        anchors.fill: parent
        spacing: 0
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text

        PlainText {
            id: title
            Layout.margins: 20
            text: sheet.editor && sheet.editor.isNew ? qsTr("새 연락처") : qsTr("연락처 편집")
            font: Theme.headline17
            color: Theme.textPrimary
        }

        ThemedScrollView {
            id: form
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            Column {
                x: 20
                width: parent.width - 40
                spacing: 16
                bottomPadding: 8

                Column {
                    spacing: 6
                    Row {
                        spacing: 6
                        SymbolIcon { symbol: "person"; pointSize: 12; color: Theme.textSecondary }
                        PlainText { text: qsTr("이름"); font: Theme.caption12; color: Theme.textSecondary }
                    }
                    ThemedTextField {
                        objectName: "nameField"
                        width: 380
                        text: sheet.editor ? sheet.editor.name : ""
                        placeholderText: qsTr("이름")
                        placeholderTextColor: Theme.textTertiary
                        onTextEdited: sheet.editor.name = text
                        Accessible.name: qsTr("이름")
                    }
                }
                ContactFieldSection {
                    objectName: "phoneSection"
                    title: qsTr("전화번호")
                    symbol: "phone"
                    addText: qsTr("전화번호 추가")
                    labelOptions: ["mobile", "home", "work", "other"]
                    fields: sheet.editor ? sheet.editor.phones : null
                }
                ContactFieldSection {
                    objectName: "emailSection"
                    title: qsTr("이메일")
                    symbol: "envelope"
                    addText: qsTr("이메일 추가")
                    labelOptions: ["home", "work", "other"]
                    fields: sheet.editor ? sheet.editor.emails : null
                }
                Column {
                    spacing: 6
                    Row {
                        spacing: 6
                        SymbolIcon { symbol: "building.2"; pointSize: 12; color: Theme.textSecondary }
                        PlainText { text: qsTr("회사"); font: Theme.caption12; color: Theme.textSecondary }
                    }
                    ThemedTextField {
                        objectName: "orgField"
                        width: 380
                        text: sheet.editor ? sheet.editor.org : ""
                        placeholderText: qsTr("회사")
                        placeholderTextColor: Theme.textTertiary
                        onTextEdited: sheet.editor.org = text
                        Accessible.name: qsTr("회사")
                    }
                }
                Column {
                    spacing: 6
                    Row {
                        spacing: 6
                        SymbolIcon { symbol: "note.text"; pointSize: 12; color: Theme.textSecondary }
                        PlainText { text: qsTr("메모"); font: Theme.caption12; color: Theme.textSecondary }
                    }
                    ThemedTextArea {
                        objectName: "noteField"
                        width: 380
                        // As tall as the memo: the form scrolls, the memo never does.
                        height: Math.max(implicitHeight, font.pixelSize * 1.6 + 16)
                        text: sheet.editor ? sheet.editor.note : ""
                        placeholderText: qsTr("메모")
                        onTextChanged: if (sheet.editor && text !== sheet.editor.note) sheet.editor.note = text
                        Accessible.name: qsTr("메모")
                    }
                }
            }
        }

        WrappedText {
            objectName: "editorFailure"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            visible: sheet.editor !== null && sheet.editor.failure !== ""
            plain: sheet.editor ? sheet.editor.failure : ""
            font: Theme.body13
            color: Theme.dangerText
            Accessible.role: Accessible.AlertMessage
            Accessible.ignored: !visible
        }

        RowLayout {
            Layout.margins: 20
            spacing: 8
            SecondaryButton {
                objectName: "deleteContactButton"
                visible: sheet.editor !== null && !sheet.editor.isNew
                enabled: !sheet.busy
                text: sheet.editor && sheet.editor.deleting ? qsTr("삭제 중…") : qsTr("삭제")
                destructive: true
                onClicked: confirmDelete.open()
            }
            Item { Layout.fillWidth: true }
            Spinner {
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                running: sheet.busy
                visible: running
            }
            SecondaryButton {
                objectName: "cancelEditButton"
                text: qsTr("취소")
                enabled: !sheet.busy
                onClicked: sheet.cancelRequested()
            }
            ProminentButton {
                id: saveButton
                objectName: "saveContactButton"
                text: sheet.editor && sheet.editor.saving ? qsTr("저장 중…") : qsTr("저장")
                enabled: sheet.editor !== null && sheet.editor.canSave && !sheet.busy
                onClicked: sheet.saveRequested()
            }
        }
    }

    Shortcut {
        sequence: "Escape"
        enabled: !sheet.busy
        onActivated: sheet.cancelRequested()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: saveButton.enabled && !confirmDelete.visible
        onActivated: sheet.saveRequested()
    }

    ConfirmDialog {
        id: confirmDelete
        objectName: "confirmDeleteDialog"
        title: qsTr("이 연락처를 삭제할까요?")
        message: qsTr("휴대폰에서도 이 연락처가 삭제돼요. 이 작업은 되돌릴 수 없어요.")
        confirmText: qsTr("삭제")
        destructive: true
        confirmName: "confirmDeleteButton"
        onConfirmed: sheet.deleteRequested()
    }
}
