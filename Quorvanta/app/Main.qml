import QtQuick
import QtQuick.Controls
import Quorvanta.Windows

// The "main" window with the menu commands; it also opens the other scenes by id.
ApplicationWindow {
    id: mainWindow
    objectName: "main"
    width: 1100
    height: 720
    minimumWidth: 940
    minimumHeight: 620
    visible: true
    title: "Quorvanta"

    menuBar: MenuBar {
        Menu {
            title: "Quorvanta"
            Action {
                objectName: "refreshDevicesAction"
                text: qsTr("기기 새로고침")
                shortcut: "Ctrl+R"
                onTriggered: appCommands.refreshDevices()
            }
        }
        Menu {
            title: qsTr("편집")
            Action {
                objectName: "pushClipboardAction"
                text: qsTr("폰으로 클립보드 보내기")
                shortcut: "Ctrl+Shift+V"
                enabled: appCommands.canPushClipboard
                onTriggered: appCommands.pushClipboard()
            }
        }
    }

    MainContent {
        anchors.fill: parent
    }

    MirrorWindow {
        id: mirrorWindow
        deviceManager: appDelegate.deviceManager
    }

    Component {
        id: appWindowComponent
        AppWindow {}
    }

    ReplyWindow {
        id: replyWindow
    }

    function showMain() {
        mainWindow.show()
        mainWindow.raise()
        mainWindow.requestActivate()
    }

    Connections {
        target: scenes
        function onWindowRequested(id) {
            if (id === "main")
                mainWindow.showMain()
            else if (id === "mirror")
                mirrorWindow.open()
        }
        function onAppWindowRequested(request) {
            appWindowComponent.createObject(null, { request: request, bridge: appDelegate.bridge }).show()
        }
    }

    Connections {
        target: MirrorWindowState
        function onPopoutWindowRequested() {
            mirrorWindow.open()
        }
    }

    Connections {
        target: notifier
        function onReplyRequested(key, title) {
            replyWindow.ask(key, title)
        }
    }
}
