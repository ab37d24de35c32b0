pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Bridge

// The "전화·연락처" section: a switch between the calls page and the contacts page; it starts at
// the calls page each time it is made.
Item {
    id: screen

    property QtObject deviceManager: null
    // "calls" or "contacts".
    property string seg: "calls"

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("전화·연락처")

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    PageHeader {
        id: toolbar
        objectName: "callsToolbar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("전화·연락처")
        SegmentedControl {
            id: segmented
            objectName: "segmentedSwitch"
            readonly property var views: ["calls", "contacts"]
            anchors.centerIn: parent
            width: 188
            model: [qsTr("전화"), qsTr("연락처")]
            currentIndex: segmented.views.indexOf(screen.seg)
            help: qsTr("전화와 연락처를 전환해요")
            Accessible.name: qsTr("보기")
            onActivated: index => screen.seg = segmented.views[index]
        }

        Row {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 4
            CallsToolButton {
                objectName: "exportButton"
                symbol: "square.and.arrow.up"
                text: qsTr("내보내기")
                help: screen.seg === "calls" ? qsTr("통화 기록을 CSV 파일로 저장해요") : qsTr("연락처를 vCard 파일로 저장해요")
                enabled: Bridge.state === Bridge.Connected
                onClicked: {
                    if (screen.seg === "calls")
                        (pages.currentItem as CallsView).exportAll()
                    else
                        (pages.currentItem as ContactsView).exportAll()
                }
            }
            CallsToolButton {
                objectName: "refreshCallsButton"
                visible: screen.seg === "calls"
                symbol: "arrow.clockwise"
                text: qsTr("새로고침")
                help: qsTr("최근 통화 기록을 다시 불러와요")
                onClicked: (pages.currentItem as CallsView).refreshCalls()
            }
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom }
        height: 1
        color: Theme.hairline
    }

    StackView {
        id: pages
        objectName: "callsPages"
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom; topMargin: 1; bottom: parent.bottom }
        initialItem: callsPage
        replaceEnter: Transition {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.InOutQuad }
        }
        replaceExit: Transition {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150; easing.type: Easing.InOutQuad }
        }
    }
    onSegChanged: pages.replace(null, seg === "calls" ? callsPage : contactsPage)

    Component {
        id: callsPage
        CallsView { deviceManager: screen.deviceManager }
    }
    Component {
        id: contactsPage
        ContactsView { deviceManager: screen.deviceManager }
    }
}
