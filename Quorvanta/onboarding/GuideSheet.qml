import QtQuick
import Quorvanta.Onboarding

// The onboarding guide in a sheet, starting at its first step at every showing.
FreshSheet {
    id: sheet

    property bool offersConnect: false
    signal connectRequested()

    loader: guide

    Loader {
        id: guide
        active: false
        // By address: the guide's types load at its first showing.
        source: Qt.resolvedUrl("OnboardingGuideView.qml")
    }
    Binding {
        target: guide.item
        property: "offersConnect"
        value: sheet.offersConnect
    }
    Connections {
        target: guide.item
        ignoreUnknownSignals: true
        function onDismiss() { sheet.close() }
        function onConnectRequested() { sheet.connectRequested() }
    }
}
