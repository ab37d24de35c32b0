import QtQuick
import Quorvanta.App
import Quorvanta.Notifications
import Quorvanta.Windows

// The "notifications" section.
NotificationsView {
    deviceManager: AppDelegate.deviceManager
    mirrorState: MirrorWindowState
}
