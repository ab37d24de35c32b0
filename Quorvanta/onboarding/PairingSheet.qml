import QtQuick
import Quorvanta.Onboarding

// The wireless pairing screen in a sheet, built anew for every showing, and the onboarding
// guide that its "켜는 법" opens over it.
FreshSheet {
    id: sheet

    loader: pairing

    Loader {
        id: pairing
        active: false
        // By address: the pairing types load at the first showing, not with the devices page.
        source: Qt.resolvedUrl("../Pairing/WirelessPairingView.qml")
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
