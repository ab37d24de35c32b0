import QtQuick
import Quorvanta.Pairing
import Quorvanta.Onboarding

// The wireless pairing screen in a sheet, built anew for every showing.
FreshSheet {
    id: sheet

    loader: pairing

    Loader {
        id: pairing
        active: false
        sourceComponent: WirelessPairingView {}
    }
    Connections {
        target: pairing.item
        ignoreUnknownSignals: true
        function onDismiss() { sheet.close() }
    }
}
