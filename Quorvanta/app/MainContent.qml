import QtQuick
import Quorvanta.App
import Quorvanta.Ui
import Quorvanta.Windows
import Quorvanta.Settings
import Quorvanta.Calls

// What the main window shows: the sidebar of sections and the selected section's screen.
MainWindow {
    navigation: AppDelegate.nav
    deviceManager: AppDelegate.deviceManager
    bridge: AppDelegate.bridge.model
    screens: ({ "mirror": mirrorScreen, "settings": settingsScreen, "calls": callsScreen })
    callOverlay: Component { ActiveCallOverlay {} }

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
        id: callsScreen
        CallsContactsView {
            deviceManager: AppDelegate.deviceManager
        }
    }
}
