import QtQuick
import QtQuick.Controls.Basic

// A sheet whose content is built anew at every opening. The content goes only after the sheet
// has closed, never inside one of its own handlers (a close button, "이제 연결하기").
Popup {
    id: sheet

    // Builds the content; inactive while the sheet is closed.
    property Loader loader: null

    anchors.centerIn: parent
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape

    onAboutToShow: {
        release.stop()
        loader.active = false
        loader.active = true
    }
    onClosed: release.start()

    Timer {
        id: release
        interval: 0
        onTriggered: sheet.loader.active = false
    }
}
