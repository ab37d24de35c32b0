import QtQuick
import Quorvanta.App
import Quorvanta.Home

// The "devices" section.
DeviceListView {
    deviceManager: AppDelegate.deviceManager
    navigation: AppDelegate.nav
}
