import QtQuick
import Quorvanta.App
import Quorvanta.Files

// The "files" section.
FilesView {
    deviceManager: AppDelegate.deviceManager
}
