import QtQuick
import Quorvanta.App
import Quorvanta.Ui
import Quorvanta.Windows
import Quorvanta.Settings
import Quorvanta.Notifications

// What the main window shows: the sidebar of sections and the selected section's screen.
MainWindow {
    navigation: AppDelegate.nav
    deviceManager: AppDelegate.deviceManager
    bridge: AppDelegate.bridge.model
    screens: ({ "mirror": mirrorScreen, "settings": settingsScreen, "notifications": notificationsScreen })

    Component {
        id: mirrorScreen
        MirrorView {
            deviceManager: AppDelegate.deviceManager
            bridge: AppDelegate.bridge
        }
    }

    Component {
        id: settingsScreen
        SettingsHubView {
            bridge: AppDelegate.bridge.model
            deviceManager: AppDelegate.deviceManager
            updater: AppDelegate.updater
        }
    }

    Component {
        id: notificationsScreen
        NotificationsView {
            deviceManager: AppDelegate.deviceManager
            mirrorState: MirrorWindowState
        }
    }
}
