import QtQuick
import Quorvanta.App
import Quorvanta.Gallery

// The "gallery" section.
GalleryView {
    deviceManager: AppDelegate.deviceManager
}
