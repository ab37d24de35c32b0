import QtQuick
import QtQuick.Controls.Basic

// A menu entry whose title may name something from outside (an app of the phone, a saved
// reply): shown as written, where the style's entry would guess markup.
MenuItem {
    id: entry

    contentItem: PlainText {
        text: entry.text
        font: entry.font
        color: entry.palette.windowText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
