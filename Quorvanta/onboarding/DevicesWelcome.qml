import QtQuick
import Quorvanta.Ui
import Quorvanta.Onboarding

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
        id: content
        anchors.fill: parent
        sourceComponent: page.showsWelcome ? welcomeScreen : placeholder
    }
    Binding {
        // One expression picks the target by the item shown: a separate `when` could still hold for
        // the item just replaced.
        target: content.item instanceof WelcomeView ? content.item : null
        property: "searching"
        value: !page.forceWelcome && page.phase < 2
    }
    Binding {
        target: content.item instanceof SectionPlaceholder ? content.item : null
        property: "feature"
        value: page.feature
    }
    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onConnectRequested() { pairingSheet.open() }
    }

    Component {
        id: welcomeScreen
        WelcomeView {}
    }
    Component {
        id: placeholder
        SectionPlaceholder {}
    }

    PairingSheet {
        id: pairingSheet
        objectName: "pairingSheet"
    }
}
