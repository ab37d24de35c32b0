import QtQuick
import Quorvanta.App
import Quorvanta.Calls
import Quorvanta.Files
import Quorvanta.Gallery
import Quorvanta.Home
import Quorvanta.Messages
import Quorvanta.Notifications
import Quorvanta.Onboarding
import Quorvanta.Settings
import Quorvanta.Ui
import Quorvanta.Windows

// What the main window shows: the sidebar of sections and the selected section's screen.
MainWindow {
    navigation: AppDelegate.nav
    deviceManager: AppDelegate.deviceManager
    bridge: AppDelegate.bridge.model
    screens: ({
        "notifications": notificationsScreen,
        "calls": callsScreen,
        "messages": messagesScreen,
        "devices": devicesScreen,
        "mirror": mirrorScreen,
        "webcam": webcamScreen,
        "apps": appsScreen,
        "gallery": galleryScreen,
        "media": mediaScreen,
        "files": filesScreen,
        "help": tutorialsScreen,
        "settings": settingsScreen
    })
    callOverlay: Component { ActiveCallOverlay {} }
    onboardingGuide: Component { OnboardingGuideView {} }

    Component {
        id: devicesScreen
        DeviceListView {
            deviceManager: AppDelegate.deviceManager
            navigation: AppDelegate.nav
        }
    }

    Component {
        id: mirrorScreen
        MirrorView {
            deviceManager: AppDelegate.deviceManager
        }
    }

    Component {
        id: webcamScreen
        WebcamView {
            deviceManager: AppDelegate.deviceManager
            navigation: AppDelegate.nav
        }
    }

    Component {
        id: appsScreen
        AppsView {
            deviceManager: AppDelegate.deviceManager
            scenes: AppDelegate.scenes
        }
    }

    Component {
        id: galleryScreen
        GalleryView {
            deviceManager: AppDelegate.deviceManager
        }
    }

    Component {
        id: mediaScreen
        MediaView {
            deviceManager: AppDelegate.deviceManager
        }
    }

    Component {
        id: filesScreen
        FilesView {
            deviceManager: AppDelegate.deviceManager
        }
    }

    Component {
        id: tutorialsScreen
        TutorialHubView {}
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

    Component {
        id: messagesScreen
        MessagesView {
            deviceManager: AppDelegate.deviceManager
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
