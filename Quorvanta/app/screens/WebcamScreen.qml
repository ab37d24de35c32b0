import QtQuick
import Quorvanta.App
import Quorvanta.Windows

// The "webcam" section.
WebcamView {
    deviceManager: AppDelegate.deviceManager
    navigation: AppDelegate.nav
}
