import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quorvanta.Ui
import Quorvanta.Messages
import Quorvanta.Bridge

// The "메시지" section: conversations and the open thread behind the bridge gate; the toolbar
// with the scheduled messages, a new message and the CSV export works in every state.
Item {
    id: screen

    property QtObject deviceManager: null
    property bool composing: false
    property bool showScheduled: false
    readonly property MessagesController controller: messages

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("메시지")

    MessagesController {
        id: messages
        bridge: Bridge
    }
    Component.onCompleted: {
        messages.refreshPermissions()
        messages.autoSelect = true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    PageHeader {
        id: toolbar
        objectName: "messagesToolbar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("메시지")
        Row {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 4
            ToolbarButton {
                objectName: "scheduledButton"
                symbol: "clock"
                text: ScheduleStore.count === 0 ? qsTr("예약 메시지") : qsTr("예약 메시지 %n건", "", ScheduleStore.count)
                help: qsTr("예약된 메시지")
                onClicked: screen.showScheduled = true
            }
            ToolbarButton {
                objectName: "newMessageButton"
                symbol: "square.and.pencil"
                text: qsTr("새 메시지")
                help: qsTr("새 메시지 작성")
                onClicked: screen.composing = true
            }
            ToolbarButton {
                objectName: "exportButton"
                symbol: "square.and.arrow.up"
                text: qsTr("내보내기")
                help: qsTr("문자 대화를 CSV 파일로 저장해요")
                enabled: Bridge.state === Bridge.Connected
                onClicked: messages.exportCSV()
            }
        }
    }
    Rectangle { id: toolbarLine; anchors { left: parent.left; right: parent.right; top: toolbar.bottom } height: 1; color: Theme.hairline }

    Item {
        anchors { left: parent.left; right: parent.right; top: toolbarLine.bottom; bottom: parent.bottom }

        BridgeGate {
            id: gate
            anchors.fill: parent
            deviceManager: screen.deviceManager
        }
        Loader {
            id: gated
            objectName: "gatedPage"
            anchors.fill: parent
            active: gate.shown === "content"
            // The pane is made with its controller, so its bindings never see it missing.
            Component.onCompleted: gated.setSource("MessagesPane.qml", { controller: messages })
        }
    }

    Loader {
        id: composeSheet
        objectName: "composeSheetLoader"
        active: screen.composing
        sourceComponent: Component { ComposeSheet {} }
        onLoaded: {
            const sheet = composeSheet.item as ComposeSheet
            sheet.parent = SheetPlace.area(T.Overlay.overlay)
            sheet.messages = messages
            sheet.open()
        }
        // Made before the sheet, so it is gone before a teardown closes the sheet.
        Connections {
            target: composeSheet.item as ComposeSheet
            function onClosed() { screen.composing = false }
        }
    }
    Loader {
        id: scheduledSheet
        objectName: "scheduledSheetLoader"
        active: screen.showScheduled
        sourceComponent: Component {
            Popup {
                id: sheet
                objectName: "scheduledSheet"
                focus: true
                anchors.centerIn: parent
                modal: true
                padding: 0
                background: SheetBackground {}
                contentItem: ScheduledListView {
                    onDismiss: sheet.close()
                }
            }
        }
        onLoaded: {
            const sheet = scheduledSheet.item as Popup
            sheet.parent = SheetPlace.area(T.Overlay.overlay)
            sheet.open()
        }
        Connections {
            target: scheduledSheet.item as Popup
            function onClosed() { screen.showScheduled = false }
        }
    }
}
