import QtQuick
import Quorvanta.Pairing
import Quorvanta.Onboarding

// The wireless pairing screen in a sheet, built anew for every showing, and the onboarding
// guide that its "켜는 법" opens over it.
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
        function onGuideRequested() { guideSheet.open() }
    }
    GuideSheet {
        id: guideSheet
        objectName: "pairingGuideSheet"
        parent: sheet.parent
    }
}
