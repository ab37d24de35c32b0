import QtQuick
import Quorvanta.App
import Quorvanta.Ui

// What the main window shows: the sidebar of sections and the selected section's screen.
MainWindow {
    navigation: AppDelegate.nav
    deviceManager: AppDelegate.deviceManager
    bridge: AppDelegate.bridge.model
    // By address: a section's types, the call panel's and the guide's load when they first show,
    // not with the window.
    screens: ({
        "notifications": Qt.resolvedUrl("screens/NotificationsScreen.qml"),
        "calls": Qt.resolvedUrl("screens/CallsScreen.qml"),
        "messages": Qt.resolvedUrl("screens/MessagesScreen.qml"),
        "devices": Qt.resolvedUrl("screens/DevicesScreen.qml"),
        "mirror": Qt.resolvedUrl("screens/MirrorScreen.qml"),
        "webcam": Qt.resolvedUrl("screens/WebcamScreen.qml"),
        "apps": Qt.resolvedUrl("screens/AppsScreen.qml"),
        "gallery": Qt.resolvedUrl("screens/GalleryScreen.qml"),
        "media": Qt.resolvedUrl("screens/MediaScreen.qml"),
        "files": Qt.resolvedUrl("screens/FilesScreen.qml"),
        "help": Qt.resolvedUrl("screens/HelpScreen.qml"),
        "settings": Qt.resolvedUrl("screens/SettingsScreen.qml")
    })
    callOverlay: Qt.resolvedUrl("../Calls/ActiveCallOverlay.qml")
    onboardingGuide: Qt.resolvedUrl("../Onboarding/OnboardingGuideView.qml")
}
