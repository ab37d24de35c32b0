import QtQuick
import Quorvanta.App
import Quorvanta.Ui
import Quorvanta.Windows

// What the main window shows: the sidebar of sections and the selected section's screen.
MainWindow {
    navigation: AppDelegate.nav
    deviceManager: AppDelegate.deviceManager
    bridge: AppDelegate.bridge.model
    screens: ({ "mirror": mirrorScreen, "webcam": webcamScreen })

    Component {
        id: mirrorScreen
        MirrorView {
            deviceManager: AppDelegate.deviceManager
            bridge: AppDelegate.bridge
        }
    }
    Component {
        id: webcamScreen
        WebcamView {
            deviceManager: AppDelegate.deviceManager
            navigation: AppDelegate.nav
        }
    }
}
