import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The app's menus and context menus: a raised rounded panel with a soft shadow, like the sheets.
// Entries made from actions are ThemedMenuItems.
Menu {
    id: menu

    padding: 5
    margins: 8
    // As wide as its widest entry: the stock menu keeps to its background's width and cuts the rest.
    contentWidth: {
        let widest = 0
        for (let index = 0; index < count; ++index) {
            const entry = itemAt(index)
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }
    delegate: ThemedMenuItem {}

    background: Item {
        implicitWidth: 200
        SoftShadow {
            anchors.fill: parent
            radius: 10
            blur: 14
            offsetY: 5
            color: Qt.rgba(0, 0, 0, 0.2)
        }
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Theme.surfaceRaised
            border.color: Theme.hairline
        }
    }
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 90 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 90 }
    }
}
