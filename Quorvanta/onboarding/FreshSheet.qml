import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quorvanta.Ui

// A sheet whose content is built anew at every opening. The content goes only after the sheet
// has closed, never inside one of its own handlers (a close button, "이제 연결하기").
Popup {
    id: sheet
    focus: true

    // Builds the content; inactive while the sheet is closed.
    property Loader loader: null

    // Centred below the menu bar with the margin every sheet keeps, never larger than the window
    // leaves: content taller than that scrolls inside the sheet.
    parent: SheetPlace.area(T.Overlay.overlay)
    anchors.centerIn: parent
    width: Math.min(implicitWidth, parent ? parent.width - 32 : implicitWidth)
    height: Math.min(implicitHeight, parent ? parent.height - 32 : implicitHeight)
    modal: true
    padding: 0
    background: SheetBackground {}
    closePolicy: Popup.CloseOnEscape

    onAboutToShow: {
        release.stop()
        loader.active = false
        loader.active = true
    }
    onClosed: release.start()

    // The content fills the sheet, so a sheet held inside a small window scrolls or shrinks its
    // content instead of cutting it off.
    Binding {
        target: sheet.loader
        property: "width"
        value: sheet.availableWidth
    }
    Binding {
        target: sheet.loader
        property: "height"
        value: sheet.availableHeight
    }

    Timer {
        id: release
        interval: 0
        onTriggered: sheet.loader.active = false
    }
}
