import QtQuick
import Quorvanta.Ui

// What the main window shows: the sidebar of sections and the selected section's screen.
MainWindow {
    navigation: appDelegate.nav
    deviceManager: appDelegate.deviceManager
    bridge: appDelegate.bridge.model
}
