pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Gallery
import Quorvanta.Ui

// One square picture of the grid: its thumbnail once cached, the selection mark in select mode,
// a save button on hover, a context menu, and a drag of the cached file out of the window.
Item {
    id: cell

    required property GalleryStore store
    required property int photoIndex
    // Opens the preview of this picture.
    signal opened()

    readonly property var photo: entry.photo
    readonly property bool hasFile: photo.hasFile === true
    readonly property bool selecting: store.selecting
    readonly property bool isSelected: photo.selected === true
    readonly property bool hovering: hover.hovered

    objectName: "galleryCell"

    GalleryPhotoEntry {
        id: entry
        store: cell.store
        index: cell.photoIndex
    }
    opacity: hasFile ? 1.0 : 0.55
    scale: hovering && hasFile && !selecting ? 1.02 : 1.0
    Behavior on scale { SpringNumberAnimation { spring: Theme.hoverSpring } }

    Accessible.role: selecting ? Accessible.CheckBox : Accessible.Button
    Accessible.name: photo.fileName ?? ""
    Accessible.checkable: selecting
    Accessible.checked: isSelected
    Accessible.onPressAction: open()

    function open() {
        if (selecting)
            store.toggleAt(photoIndex)
        else if (hasFile)
            opened()
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.surfaceSecondary
    }
    GalleryThumbnail {
        id: thumbnail
        anchors.fill: parent
        radius: 8
        source: cell.photo.localPath ?? ""
        visible: cell.hasFile
    }
    Spinner {
        objectName: "thumbnailBusy"
        anchors.centerIn: parent
        visible: cell.hasFile && !thumbnail.ready && !thumbnail.failed
        running: visible
        Accessible.ignored: true
    }
    SymbolIcon {
        objectName: "thumbnailPlaceholder"
        anchors.centerIn: parent
        visible: !cell.hasFile || thumbnail.failed
        symbol: "photo"
        pointSize: 18
        // Its thin strokes need the full text colour to stand out from the cell.
        color: Theme.textPrimary
        Accessible.ignored: true
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        visible: cell.selecting && cell.isSelected
        color: Qt.alpha(Theme.brandAccent, 0.18)
    }
    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "transparent"
        border.color: cell.isSelected ? Theme.brandAccent : Theme.hairline
        border.width: cell.isSelected ? 2.5 : 0.5
    }
    Item {
        objectName: "selectionMark"
        anchors { top: parent.top; right: parent.right; margins: 6 }
        width: 18
        height: 18
        visible: cell.selecting
        Accessible.ignored: true

        Rectangle {
            anchors.centerIn: parent
            width: 16
            height: 16
            radius: 8
            color: cell.isSelected ? "white" : Qt.rgba(0, 0, 0, 0.25)
        }
        SymbolIcon {
            anchors.centerIn: parent
            symbol: cell.isSelected ? "checkmark.circle.fill" : "circle"
            pointSize: 18
            color: cell.isSelected ? Theme.brandAccent : Qt.rgba(1, 1, 1, 0.9)
        }
    }

    HoverHandler {
        id: hover
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: cell.open()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: contextMenu.popup()
    }
    DragHandler {
        id: drag
        enabled: cell.hasFile && !cell.selecting
        target: null
    }
    Drag.active: drag.active
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.CopyAction
    Drag.mimeData: ({ "text/uri-list": String(cell.photo.localURL ?? "") })

    AbstractButton {
        id: saveButton
        objectName: "saveButton"
        anchors { top: parent.top; right: parent.right; margins: 6 }
        width: 22
        height: 22
        visible: cell.hovering && cell.hasFile && !cell.selecting
        Accessible.name: qsTr("저장")
        Accessible.description: qsTr("이 사진을 다운로드 폴더에 저장해요")
        Accessible.ignored: !visible
        Accessible.onPressAction: clicked()
        ToolTip.visible: hovered
        ToolTip.text: qsTr("이 사진을 다운로드 폴더에 저장해요")
        onClicked: cell.store.saveAt(cell.photoIndex)
        contentItem: SymbolIcon {
            symbol: "arrow.down.circle.fill"
            pointSize: 18
            color: "white"
        }
    }

    ThemedMenu {
        id: contextMenu
        ThemedMenuItem {
            text: qsTr("미리보기")
            onTriggered: cell.open()
        }
        ThemedMenuItem {
            text: qsTr("저장")
            onTriggered: cell.store.saveAt(cell.photoIndex)
        }
    }
}
