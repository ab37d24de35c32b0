pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Pairing

// The devices page while no phone is known (or when asked for at launch): the welcome screen,
// whose connect action opens the wireless pairing sheet. Known phones leave the section's
// placeholder until the phone dashboard exists.
Item {
    id: page

    property var deviceManager: null
    // The launch argument --welcome: shown whatever is connected, never searching.
    property bool forceWelcome: false
    property var feature: ({ id: "devices", title: "", icon: "" })

    // DeviceManager.Phase: Idle 0, Loading 1, Loaded 2, Failed 3.
    readonly property int phase: deviceManager ? deviceManager.phase : 0
    readonly property bool noPhones: !!deviceManager && deviceManager.physicalDevices.count === 0 && phase !== 3
    readonly property bool showsWelcome: forceWelcome || noPhones

    Loader {
        anchors.fill: parent
        sourceComponent: page.showsWelcome ? welcomeScreen : placeholder
    }

    Component {
        id: welcomeScreen
        WelcomeView {
            searching: !page.forceWelcome && page.phase < 2
            onConnectRequested: pairingSheet.open()
        }
    }
    Component {
        id: placeholder
        SectionPlaceholder { feature: page.feature }
    }

    Popup {
        id: pairingSheet
        objectName: "pairingSheet"
        anchors.centerIn: parent
        modal: true
        padding: 0
        closePolicy: Popup.CloseOnEscape
        contentItem: Loader {
            active: pairingSheet.visible
            sourceComponent: WirelessPairingView { onDismiss: pairingSheet.close() }
        }
    }
}
