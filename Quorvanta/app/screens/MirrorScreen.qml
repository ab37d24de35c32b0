import QtQuick
import Quorvanta.App
import Quorvanta.Windows

// The "mirror" section.
MirrorView {
    deviceManager: AppDelegate.deviceManager
}
