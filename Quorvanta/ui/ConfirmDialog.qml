import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quorvanta.Ui

// Asks before an action: a raised rounded panel like the sheets, with the question, what the
// action does, "취소" and the action's button, red when the action destroys something.
// `confirmed` follows the action's button, before the dialog closes; "취소" and Escape reject it.
Dialog {
    id: dialog

    property string message
    property string confirmText
    property bool destructive: false
    // Names of the two buttons, for tests and scripts that press them.
    property string confirmName: "confirmButton"
    property string cancelName: "cancelButton"
    signal confirmed()

    parent: SheetPlace.area(T.Overlay.overlay)
    anchors.centerIn: parent
    width: Math.min(380, parent ? parent.width - 32 : 380)
    modal: true
    focus: true
    padding: 20
    closePolicy: Popup.CloseOnEscape
    header: null
    footer: null

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.28)
    }
    background: SheetBackground {}
    contentItem: ColumnLayout {
        spacing: 8
        WrappedText {
            objectName: "confirmTitle"
            Layout.fillWidth: true
            plain: dialog.title
            font: Theme.headline15
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
        }
        WrappedText {
            objectName: "confirmMessage"
            Layout.fillWidth: true
            visible: dialog.message !== ""
            plain: dialog.message
            font: Theme.body13
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
        }
        RowLayout {
            Layout.topMargin: 12
            Layout.alignment: Qt.AlignRight
            spacing: 8
            SecondaryButton {
                objectName: dialog.cancelName
                text: qsTr("취소")
                onClicked: dialog.reject()
            }
            ProminentButton {
                objectName: dialog.confirmName
                text: dialog.confirmText
                destructive: dialog.destructive
                onClicked: {
                    dialog.confirmed()
                    dialog.close()
                }
            }
        }
    }
}
