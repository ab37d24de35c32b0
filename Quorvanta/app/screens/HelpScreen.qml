import QtQuick
import Quorvanta.Onboarding

// The "help" section.
TutorialHubView {}
