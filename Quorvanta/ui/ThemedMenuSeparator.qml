import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The line between groups of a ThemedMenu.
MenuSeparator {
    topPadding: 4
    bottomPadding: 4
    leftPadding: 6
    rightPadding: 6
    contentItem: Rectangle {
        implicitHeight: 1
        color: Theme.hairline
    }
}
