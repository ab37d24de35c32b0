import QtQuick
import QtQuick.Controls.Basic

// A busy indicator drawn across its whole size in the colour `tint`: the toolkit's keeps a margin
// of 6 on each side, which leaves nothing to see at the small sizes the app uses, and draws in a
// dark colour that vanishes on the dark camera and mirroring screens.
BusyIndicator {
    property color tint: Theme.textSecondary

    implicitWidth: 20
    implicitHeight: 20
    padding: 0
    palette.dark: tint
}
