import QtQuick
import Quorvanta.App
import Quorvanta.Gallery
import Quorvanta.Ui
import Quorvanta.Windows

// What the main window shows: the sidebar of sections and the selected section's screen.
MainWindow {
    navigation: AppDelegate.nav
    deviceManager: AppDelegate.deviceManager
    bridge: AppDelegate.bridge.model
    screens: ({ "mirror": mirrorScreen, "gallery": galleryScreen })

    Component {
        id: mirrorScreen
        MirrorView {
            deviceManager: AppDelegate.deviceManager
            bridge: AppDelegate.bridge
        }
    }

    Component {
        id: galleryScreen
        GalleryView {
            deviceManager: AppDelegate.deviceManager
        }
    }
}
