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

    Item {
        id: toolbar
        objectName: "callsToolbar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 44

        PlainText {
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: qsTr("전화·연락처")
            font: Theme.headline15
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Row {
            id: segmented
            objectName: "segmentedSwitch"
            anchors.centerIn: parent
            width: 188
            Accessible.role: Accessible.PageTabList
            Accessible.name: qsTr("보기")

            Repeater {
                model: [{ value: "calls", title: qsTr("전화") }, { value: "contacts", title: qsTr("연락처") }]
                delegate: Button {
                    id: segment
                    required property var modelData
                    objectName: "seg-" + modelData.value
                    width: segmented.width / 2
                    height: 26
                    text: modelData.title
                    checkable: true
                    checked: screen.seg === modelData.value
                    onClicked: screen.seg = modelData.value
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("전화와 연락처를 전환해요")
                    ToolTip.delay: 600
                    Accessible.role: Accessible.PageTab
                    Accessible.name: text
                    Accessible.onPressAction: segment.clicked()
                    contentItem: PlainText {
                        text: segment.text
                        font: Theme.body13Medium
                        color: segment.checked ? Theme.textPrimary : Theme.textSecondary
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 6
                        color: segment.checked ? Theme.surfaceRaised : Theme.subtleFill
                        border.color: Theme.hairline
                    }
                }
            }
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
