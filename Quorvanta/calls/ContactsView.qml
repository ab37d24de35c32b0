import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Calls

// The contacts page: the phone's contacts with a search, the editor for one of them, and a new
// contact. A contact opens only with its full record from the phone.
Item {
    id: page

    property QtObject deviceManager: null
    readonly property ContactsController controller: contacts

    function exportAll() { contacts.exportContacts() }

    ContactsController {
        id: contacts
        bridge: Bridge
    }
    Component.onCompleted: {
        if (Bridge.phoneContacts.count === 0)
            contacts.reload()
    }

    // The gate shows its notices; the page itself shows only while the bridge is connected.
    BridgeGate {
        id: gate
        anchors.fill: parent
        deviceManager: page.deviceManager
    }
    Loader {
        id: pane
        objectName: "gatedPage"
        anchors.fill: parent
        active: gate.shown === "content"
        sourceComponent: Component { ContactsListPane {} }
    }
    Binding {
        target: pane.item
        property: "contacts"
        value: contacts
        when: pane.item !== null
    }

    Row {
        objectName: "contactActions"
        anchors { right: parent.right; bottom: parent.bottom; margins: 18 }
        spacing: 10
        visible: Bridge.state === Bridge.Connected
        CallsToolButton {
            objectName: "reloadContactsButton"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "arrow.clockwise"
            text: qsTr("새로고침")
            help: text
            enabled: !contacts.loading
            onClicked: contacts.reload()
            background: Rectangle { radius: 15; color: Theme.surfaceRaised; border.color: Theme.hairline }
        }
        ProminentButton {
            objectName: "newContactButton"
            text: qsTr("새 연락처")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("새 연락처 추가")
            onClicked: contacts.createNew()
        }
    }

    // The last open failure, until the user dismisses it or opens another contact.
    Rectangle {
        objectName: "openFailureBanner"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        visible: contacts.openFailure !== ""
        width: failureRow.implicitWidth + 24
        height: failureRow.implicitHeight + 16
        radius: 8
        color: Theme.surfaceRaised
        border.color: Theme.danger
        Accessible.role: Accessible.AlertMessage
        Accessible.name: contacts.openFailure
        Accessible.ignored: !visible
        Row {
            id: failureRow
            anchors.centerIn: parent
            spacing: 8
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: contacts.openFailure
                font: Theme.body13
                color: Theme.dangerText
            }
            CallsToolButton {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "xmark.circle.fill"
                text: qsTr("닫기")
                onClicked: contacts.clearOpenFailure()
            }
        }
    }

    ContactEditor {
        objectName: "contactEditor"
        editor: contacts.editor
        visible: contacts.editor !== null
        onSaveRequested: contacts.save()
        onDeleteRequested: contacts.remove()
        onCancelRequested: contacts.closeEditor()
    }
}
