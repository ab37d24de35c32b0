import QtQuick
import Quorvanta.App
import Quorvanta.Messages

// The "messages" section.
MessagesView {
    deviceManager: AppDelegate.deviceManager
}
