import QtQuick
import Quorvanta.Ui

// An operation failed, with an optional retry; the message can be selected and copied.
Item {
    id: view

    property string title
    property string message
    property var retry: null
    property bool darkSurface: false
    // Narrower in a narrow window, so the message wraps instead of being cut.
    property real messageWidth: 460

    implicitWidth: column.implicitWidth + 64
    implicitHeight: column.implicitHeight + 64
    Accessible.role: Accessible.Grouping
    Accessible.ignored: !visible
    Accessible.name: Localizable.text(view.title) + ". " + Localizable.text(view.message)

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 16

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "exclamationmark.triangle"
            pointSize: 44
            color: Theme.warning
            Accessible.ignored: true
        }
        StateTexts {
            anchors.horizontalCenter: parent.horizontalCenter
            title: view.title
            message: view.message
            messageWidth: view.messageWidth
            selectableMessage: true
            darkSurface: view.darkSurface
        }
        ProminentButton {
            objectName: "retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: typeof view.retry === "function"
            text: qsTr("다시 시도")
            onClicked: view.retry.call(view)
        }
    }
}
