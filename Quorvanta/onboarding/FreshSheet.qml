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
    // Content with a scrolling middle of its own takes the sheet's height; other content keeps
    // its own height and scrolls in the sheet.
    property bool contentScrolls: false
    // What a sheet declares goes into its scrolling pane.
    default property alias content: pane.flickableData

    // Centred below the menu bar with the margin every sheet keeps, never larger than the window
    // leaves: a lesson taller than that scrolls inside the sheet.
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

    Flickable {
        id: pane
        objectName: "sheetPane"
        // Inset by the corners while it scrolls: the scrolled content keeps off the sheet's rounded corners.
        readonly property real inset: contentHeight > sheet.availableHeight ? Theme.sheetRadius : 0
        anchors { fill: parent; topMargin: inset; bottomMargin: inset }
        implicitWidth: sheet.loader ? sheet.loader.implicitWidth : 0
        implicitHeight: sheet.loader ? sheet.loader.implicitHeight : 0
        contentWidth: width
        contentHeight: sheet.loader ? sheet.loader.height : height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ThemedScrollBar {}
    }
    // The content takes the sheet's width and at least its height.
    Binding {
        target: sheet.loader
        property: "width"
        value: sheet.availableWidth
    }
    Binding {
        target: sheet.loader
        property: "height"
        value: sheet.contentScrolls ? sheet.availableHeight
                                    : Math.max(sheet.availableHeight, sheet.loader ? sheet.loader.implicitHeight : 0)
    }

    Timer {
        id: release
        interval: 0
        onTriggered: sheet.loader.active = false
    }
}
