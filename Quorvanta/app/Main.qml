import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.App
import Quorvanta.Ui
import Quorvanta.Windows
import Quorvanta.Settings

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

    // The window's menus in the app's look: a desktop menu bar's height on the window's surface,
    // not the touch-sized grey default.
    menuBar: MenuBar {
        id: menuBar
        background: Rectangle {
            implicitHeight: 30
            color: Theme.surface
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.hairline
            }
        }
        delegate: MenuBarItem {
            id: menuTitle
            implicitHeight: 30
            hoverEnabled: true
            leftPadding: 10
            rightPadding: 10
            font: Theme.body13
            Accessible.onPressAction: menuTitle.triggered()
            contentItem: PlainText {
                text: menuTitle.text
                font: menuTitle.font
                color: Theme.textPrimary
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                anchors.fill: parent
                anchors.margins: 3
                radius: 6
                // Lit while its menu is open or the pointer is on it: the bar keeps its last title
                // highlighted after the menu closes.
                color: (menuTitle.menu && menuTitle.menu.opened) || menuTitle.hovered || menuTitle.visualFocus
                       ? Theme.subtleFill : "transparent"
            }
        }
        ThemedMenu {
            title: "Quorvanta"
            Action {
                objectName: "refreshDevicesAction"
                text: qsTr("기기 새로고침")
                shortcut: "Ctrl+R"
                onTriggered: AppDelegate.commands.refreshDevices()
            }
            Action {
                objectName: "settingsAction"
                text: qsTr("설정…")
                shortcut: "Ctrl+,"
                onTriggered: settingsWindow.open()
            }
            Action {
                objectName: "checkForUpdatesAction"
                text: qsTr("업데이트 확인…")
                enabled: AppDelegate.updater.canCheckForUpdates
                onTriggered: AppDelegate.updater.checkForUpdates()
            }
            ThemedMenuSeparator {}
            Action {
                objectName: "quitAction"
                text: qsTr("Quorvanta 종료")
                shortcut: "Ctrl+Q"
                onTriggered: Qt.quit()
            }
        }
        ThemedMenu {
            title: qsTr("편집")
            Action {
                objectName: "pushClipboardAction"
                text: qsTr("폰으로 클립보드 보내기")
                shortcut: "Ctrl+Shift+V"
                enabled: AppDelegate.commands.canPushClipboard
                onTriggered: AppDelegate.commands.pushClipboard()
            }
        }
    }

    MainContent {
        id: content
        anchors.fill: parent
    }

    // The pop-out and app windows are read from their files at their first opening: they bring in
    // the media modules, which a user who never opens them does not wait for at start-up.
    property Window mirrorWindow: null

    function openMirrorWindow() {
        if (!mirrorWindow) {
            mirrorWindow = Qt.createComponent("MirrorWindow.qml").createObject(mainWindow, {
                deviceManager: AppDelegate.deviceManager,
                mainContent: content
            }) as Window
        }
        bringForward(mirrorWindow)
    }

    // Made at the first reply asked for here: the notification server usually takes replies itself.
    property var replyWindow: null

    SettingsWindow {
        id: settingsWindow
        transientParent: mainWindow
        updater: AppDelegate.updater
    }

    UpdateAlert {
        updater: AppDelegate.updater
    }

    function bringForward(window: Window) {
        window.show()
        window.raise()
        window.requestActivate()
    }

    Connections {
        target: AppDelegate.scenes
        function onWindowRequested(id: string) {
            if (id === "main")
                mainWindow.bringForward(mainWindow)
            else if (id === "mirror")
                mainWindow.openMirrorWindow()
            else if (id === "settings")
                settingsWindow.open()
        }
        function onAppWindowRequested(request: var) {
            (Qt.createComponent("AppWindow.qml").createObject(null, { request: request }) as Window).show()
        }
    }

    Connections {
        target: MirrorWindowState
        function onPopoutWindowRequested() {
            mainWindow.openMirrorWindow()
        }
    }

    Connections {
        target: AppDelegate.notifier
        function onReplyRequested(key: string, title: string) {
            if (!mainWindow.replyWindow)
                mainWindow.replyWindow = Qt.createComponent("ReplyWindow.qml").createObject(mainWindow)
            mainWindow.replyWindow.ask(key, title)
        }
    }
}
