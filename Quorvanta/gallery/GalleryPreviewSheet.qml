import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quorvanta.Ui
import Quorvanta.PhotoEdit

// The modal sheet that shows the photo preview: a fresh preview per opening, which reads the
// photos, start and serial once, and saves through the application's saver, which outlives the
// sheet and the gallery page.
Popup {
    id: sheet

    property var photos: []
    property int start: 0
    property string serial

    // Centred below the menu bar, and smaller than the window leaves when that is smaller than the sheet.
    parent: SheetPlace.area(T.Overlay.overlay)
    anchors.centerIn: parent
    width: Math.min(940, parent.width - 32)
    height: Math.min(760, parent.height - 32)
    modal: true
    focus: true
    padding: 0
    background: SheetBackground {}
    // The preview takes Escape itself: it leaves crop mode first, then asks to close.
    closePolicy: Popup.NoAutoClose

    // Made with its photos, start, serial and saver in place, which it reads once when complete.
    property PhotoPreview preview: null
    onAboutToShow: {
        preview = previewComponent.createObject(sheet.contentItem, {
            photos: sheet.photos, start: sheet.start, serial: sheet.serial, saver: PhotoSaver })
        preview.closeRequested.connect(sheet.close)
        preview.forceActiveFocus()
    }
    onClosed: {
        preview.destroy()
        preview = null
    }

    Component {
        id: previewComponent
        PhotoPreview {
            objectName: "photoPreview"
            anchors.fill: parent
        }
    }
}
