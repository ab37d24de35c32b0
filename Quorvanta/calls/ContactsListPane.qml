pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Calls

// The contacts list while the bridge is connected: loading and empty states, the search and the
// list; a click opens the contact through the page's controller.
Item {
    id: content

    property ContactsController contacts: null

    // A new list starts with an empty search.
    onContactsChanged: if (contacts) contacts.query = ""

    LoadingStateView {
        objectName: "contactsLoading"
        anchors.fill: parent
        visible: Bridge.phoneContacts.count === 0 && !!content.contacts && content.contacts.loading
        message: qsTr("연락처를 불러오는 중…")
    }
    EmptyStateView {
        objectName: "noContacts"
        anchors.fill: parent
        visible: Bridge.phoneContacts.count === 0 && !!content.contacts && !content.contacts.loading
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
                placeholderTextColor: Theme.textTertiary
                font: Theme.body13
                background: null
                Accessible.name: placeholderText
                onTextChanged: content.contacts.query = text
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
            PlainText {
                id: countText
                objectName: "contactCount"
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: qsTr("%n명", "", content.contacts ? content.contacts.shownCount : 0)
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
            model: content.contacts ? content.contacts.shownContacts : null
            delegate: ContactListRow {
                width: contactList.width
                onOpenRequested: id => content.contacts.open(id)
            }
            Accessible.role: Accessible.List
            Accessible.name: qsTr("연락처")
        }
    }

    // While a contact is fetched, nothing else can be clicked.
    Rectangle {
        objectName: "openingShield"
        anchors.fill: parent
        visible: !!content.contacts && content.contacts.opening
        color: Qt.rgba(0, 0, 0, 0.08)
        MouseArea { anchors.fill: parent }
        Spinner { anchors.centerIn: parent; implicitWidth: 32; implicitHeight: 32; running: parent.visible }
    }
}
