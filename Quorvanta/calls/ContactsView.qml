pragma ComponentBehavior: Bound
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
    Item {
        objectName: "gatedPage"
        anchors.fill: parent
        visible: gate.shown === "content"
        Item {
            id: content
            anchors.fill: parent

            LoadingStateView {
                objectName: "contactsLoading"
                anchors.fill: parent
                visible: Bridge.phoneContacts.count === 0 && contacts.loading
                message: qsTr("연락처를 불러오는 중…")
            }
            EmptyStateView {
                objectName: "noContacts"
                anchors.fill: parent
                visible: Bridge.phoneContacts.count === 0 && !contacts.loading
                symbol: "person.crop.circle"
                title: qsTr("연락처가 비어 있어요")
                message: qsTr("오른쪽 위 ‘새 연락처’로 추가하거나, 새로고침으로 휴대폰 연락처를 불러오세요.")
            }

            Item {
                anchors.fill: parent
                visible: Bridge.phoneContacts.count > 0

                Rectangle {
                    id: searchBar
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                    height: 34
                    radius: 8
                    color: Theme.subtleFill
                    SymbolIcon {
                        id: glass
                        x: 10
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "magnifyingglass"
                        pointSize: 13
                        color: Theme.textTertiary
                    }
                    TextField {
                        id: searchField
                        objectName: "contactSearch"
                        anchors { left: glass.right; right: clearButton.left; verticalCenter: parent.verticalCenter; margins: 4 }
                        placeholderText: qsTr("이름 또는 번호 검색")
                        font: Theme.body13
                        background: null
                        Accessible.name: placeholderText
                        onTextChanged: contacts.query = text
                    }
                    CallsToolButton {
                        id: clearButton
                        objectName: "clearSearchButton"
                        anchors { right: countText.left; verticalCenter: parent.verticalCenter }
                        visible: searchField.text !== ""
                        width: visible ? implicitWidth : 0
                        symbol: "xmark.circle.fill"
                        text: qsTr("검색어를 지워요")
                        help: text
                        onClicked: searchField.clear()
                    }
                    Text {
                        id: countText
                        objectName: "contactCount"
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        text: qsTr("%1명").arg(contacts.shownCount)
                        font: Theme.caption12
                        color: Theme.textTertiary
                    }
                }

                ListView {
                    id: contactList
                    objectName: "contactList"
                    anchors { left: parent.left; right: parent.right; top: searchBar.bottom; bottom: parent.bottom; margins: 8 }
                    bottomMargin: 72
                    clip: true
                    reuseItems: true
                    model: contacts.shownContacts
                    delegate: ContactListRow {
                        width: contactList.width
                        onOpenRequested: id => contacts.open(id)
                    }
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("연락처")
                }
            }

            // While a contact is fetched, nothing else can be clicked.
            Rectangle {
                objectName: "openingShield"
                anchors.fill: parent
                visible: contacts.opening
                color: Qt.rgba(0, 0, 0, 0.08)
                MouseArea { anchors.fill: parent }
                BusyIndicator { anchors.centerIn: parent; running: parent.visible }
            }
        }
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
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: contacts.openFailure
                font: Theme.body13
                color: Theme.danger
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
