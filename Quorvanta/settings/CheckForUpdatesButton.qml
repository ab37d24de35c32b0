import QtQuick
import Quorvanta.Settings
import Quorvanta.Ui

// "업데이트 확인…": starts a check the user asked for; enabled while the updater can start one.
FormButton {
    required property Updater updater

    objectName: "checkForUpdatesButton"
    text: qsTr("업데이트 확인…")
    enabled: updater.canCheckForUpdates
    onClicked: updater.checkForUpdates()
}
