import QtQuick
import Quorvanta.App
import Quorvanta.Home

// The "media" section.
MediaView {
    deviceManager: AppDelegate.deviceManager
}
