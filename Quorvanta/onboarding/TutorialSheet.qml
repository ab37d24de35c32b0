pragma ComponentBehavior: Bound

import QtQuick
import Quorvanta.Onboarding

// One lesson, built fresh: the onboarding guide for connecting, the device lessons in their chrome.
Loader {
    id: sheet

    property string tutorial
    readonly property var entry: Tutorials.fromRawValue(tutorial)

    // Closes the sheet.
    signal dismiss()

    sourceComponent: tutorial === "connect" ? guide
                     : tutorial === "cameraExtension" ? camera
                     : tutorial === "micDriver" ? microphone : null

    Component {
        id: guide
        OnboardingGuideView { onDismiss: sheet.dismiss() }
    }
    Component {
        id: camera
        ChromedTutorial {
            title: sheet.entry.title
            symbol: sheet.entry.symbol
            onDismiss: sheet.dismiss()
            content: CameraApprovalTutorial {}
        }
    }
    Component {
        id: microphone
        ChromedTutorial {
            title: sheet.entry.title
            symbol: sheet.entry.symbol
            onDismiss: sheet.dismiss()
            content: MicInstallTutorial {}
        }
    }
}
