import QtQuick
import Quorvanta.Onboarding

// One lesson, built fresh: the onboarding guide for connecting, the device lessons in their chrome.
Item {
    id: sheet

    property string tutorial
    readonly property var entry: Tutorials.fromRawValue(tutorial)
    readonly property bool chromed: tutorial === "cameraExtension" || tutorial === "micDriver"
    // Builds the lesson; the presenter switches it on for every showing.
    readonly property Loader loader: lesson

    // Closes the sheet.
    signal dismiss()

    implicitWidth: lesson.implicitWidth
    implicitHeight: lesson.implicitHeight

    Loader {
        id: lesson
        active: false
        sourceComponent: sheet.tutorial === "connect" ? guide
                         : sheet.tutorial === "cameraExtension" ? camera
                         : sheet.tutorial === "micDriver" ? microphone : null
    }
    Binding {
        target: lesson.item
        when: sheet.chromed
        property: "title"
        value: sheet.entry ? sheet.entry.title : ""
    }
    Binding {
        target: lesson.item
        when: sheet.chromed
        property: "symbol"
        value: sheet.entry ? sheet.entry.symbol : ""
    }
    Connections {
        target: lesson.item
        ignoreUnknownSignals: true
        function onDismiss() { sheet.dismiss() }
    }

    Component {
        id: guide
        OnboardingGuideView {}
    }
    Component {
        id: camera
        ChromedTutorial { content: CameraApprovalTutorial {} }
    }
    Component {
        id: microphone
        ChromedTutorial { content: MicInstallTutorial {} }
    }
}
