import QtQuick
import Quorvanta.App
import Quorvanta.Calls

// The "calls" section.
CallsContactsView {
    deviceManager: AppDelegate.deviceManager
}
