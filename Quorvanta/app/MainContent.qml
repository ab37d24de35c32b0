import QtQuick
import Quorvanta.App
import Quorvanta.Onboarding
import Quorvanta.Ui
import Quorvanta.Windows

// What the main window shows: the sidebar of sections and the selected section's screen.
MainWindow {
    navigation: AppDelegate.nav
    deviceManager: AppDelegate.deviceManager
    bridge: AppDelegate.bridge.model
    screens: ({ "mirror": mirrorScreen, "devices": devicesScreen, "help": tutorialsScreen })
    onboardingGuide: Component { OnboardingGuideView {} }

    Component {
        id: mirrorScreen
        MirrorView {
            deviceManager: AppDelegate.deviceManager
            bridge: AppDelegate.bridge
        }
    }

    Component {
        id: devicesScreen
        DevicesWelcome {
            deviceManager: AppDelegate.deviceManager
            forceWelcome: Array.from(Qt.application.arguments).includes("--welcome")
        }
    }
    Component {
        id: tutorialsScreen
        TutorialHubView {}
    }
}
