import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// A scroll view with the app's scroll bars along its right and bottom edges.
ScrollView {
    id: view

    ScrollBar.vertical: ThemedScrollBar {
        parent: view
        x: view.mirrored ? 0 : view.width - width
        y: view.topPadding
        height: view.availableHeight
        active: view.ScrollBar.horizontal.active
    }
    ScrollBar.horizontal: ThemedScrollBar {
        parent: view
        x: view.leftPadding
        y: view.height - height
        width: view.availableWidth
        active: view.ScrollBar.vertical.active
    }
}
