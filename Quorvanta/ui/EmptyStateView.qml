import QtQuick
import Quorvanta.Ui

// Nothing to show, with an optional action (shown only when both its title and action are set).
Item {
    id: view

    property string symbol
    property string title
    property string message
    property string actionTitle
    property var action: null

    implicitWidth: column.implicitWidth + 64
    implicitHeight: column.implicitHeight + 64

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 16

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: view.symbol
            pointSize: 46
            color: Theme.textTertiary
            Accessible.ignored: true
        }
        StateTexts {
            anchors.horizontalCenter: parent.horizontalCenter
            title: view.title
            message: view.message
            messageWidth: 380
        }
        ProminentButton {
            objectName: "actionButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.actionTitle !== "" && typeof view.action === "function"
            text: Localizable.text(view.actionTitle)
            onClicked: view.action.call(view)
        }
    }
}
