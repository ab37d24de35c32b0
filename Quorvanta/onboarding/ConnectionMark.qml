pragma ComponentBehavior: Bound

import QtQuick
import Quorvanta.Ui
import Quorvanta.Onboarding

// The computer, a link of six dots that fills towards the phone, and the phone.
Row {
    id: mark

    property bool reduceMotion: false
    // Seconds since 2001-01-01 decide the step, so the link needs no counter of its own.
    property int phase: WelcomeSupport.linkPhase(Date.now() / 1000 - 978307200)

    spacing: 16

    Timer {
        interval: 320
        repeat: true
        running: !mark.reduceMotion
        onTriggered: mark.phase = WelcomeSupport.linkPhase(Date.now() / 1000 - 978307200)
    }

    Rectangle {
        width: 84
        height: 84
        radius: 18
        color: Theme.surfaceSecondary
        SymbolIcon { anchors.centerIn: parent; symbol: "laptopcomputer"; pointSize: 46; color: Theme.textSecondary }
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 7
        Repeater {
            model: 6
            Rectangle {
                required property int index
                objectName: "linkDot" + index
                width: 7
                height: 7
                radius: 3.5
                readonly property bool full: mark.reduceMotion || index <= mark.phase
                color: full ? Theme.brandAccent
                            : Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.2)
            }
        }
    }
    Rectangle {
        width: 84
        height: 84
        radius: 18
        color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.14)
        SymbolIcon { anchors.centerIn: parent; symbol: "iphone.gen3"; pointSize: 46; color: Theme.brandAccent }
    }
}
