import QtQuick
import Quorvanta.App
import Quorvanta.Settings

// The "settings" section.
SettingsHubView {
    bridge: AppDelegate.bridge.model
    deviceManager: AppDelegate.deviceManager
    updater: AppDelegate.updater
}
