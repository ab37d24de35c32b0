import QtQuick
import Quorvanta.App
import Quorvanta.Windows

// The "apps" section.
AppsView {
    deviceManager: AppDelegate.deviceManager
    scenes: AppDelegate.scenes
}
