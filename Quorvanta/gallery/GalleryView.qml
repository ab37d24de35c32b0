pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Gallery
import Quorvanta.PhotoEdit
import Quorvanta.Ui

// The gallery section: the connected phone's newest pictures in day sections, single and
// multiple saves into a local folder, and the way into the photo preview.
Item {
    id: page
    objectName: "galleryView"

    property QtObject deviceManager: null
    property QtObject bridge: null

    // A picture was opened: the preview shows store.previewPhotos() from position start.
    signal previewRequested(GalleryStore store, int start)

    readonly property alias store: store
    readonly property string contentState: !phone.present ? "noDevice"
                                           : store.count > 0 ? "grid"
                                           : store.loading ? "loading" : "empty"

    GalleryStore {
        id: store
    }
    onPreviewRequested: (_, start) => {
        previewSheet.photos = store.previewList()
        previewSheet.start = start
        previewSheet.serial = store.serial
        previewSheet.open()
    }
    ConnectedPhone {
        id: phone
        deviceManager: page.deviceManager
        onPhoneIdChanged: page.showPhone()
        onSerialChanged: page.showPhone()
    }
    Component.onCompleted: {
        showPhone()
        // The preview's saves report here while this page lives; once it is gone, over the window.
        PhotoSaver.toastPage = page
    }

    function showPhone() {
        if (phone.present)
            store.showPhone(phone.phoneId, phone.serial)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    PageHeader {
        id: header
        objectName: "galleryToolbar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Accessible.role: Accessible.ToolBar
        Accessible.name: qsTr("갤러리")
        title: qsTr("갤러리")
        Row {
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 4

            ThemedToolButton {
                objectName: "selectButton"
                visible: !store.selecting
                enabled: store.count > 0
                text: qsTr("선택")
                symbol: "checkmark.circle"
                help: qsTr("여러 사진을 골라 한 번에 저장해요")
                onClicked: store.selecting = true
            }
            ThemedToolButton {
                objectName: "refreshButton"
                visible: !store.selecting
                text: qsTr("새로고침")
                symbol: "arrow.clockwise"
                help: qsTr("휴대폰에서 사진을 다시 불러와요")
                onClicked: store.refresh(phone.serial)
            }
            ThemedToolButton {
                objectName: "cancelButton"
                visible: store.selecting
                text: qsTr("취소")
                symbol: "circle"
                onClicked: store.cancelSelection()
            }
            ThemedToolButton {
                id: saveMenuButton
                objectName: "saveMenuButton"
                visible: store.selecting
                enabled: store.selectedCount > 0
                text: qsTr("저장 (%n)", "", store.selectedCount)
                symbol: "square.and.arrow.down"
                menu: saveMenu
                onClicked: saveMenu.popup(saveMenuButton, 0, saveMenuButton.height)

                ThemedMenu {
                    id: saveMenu
                    ThemedMenuItem {
                        objectName: "saveToDefaultFolder"
                        text: qsTr("‘%1’에 저장").arg(store.defaultSaveFolderName())
                        onTriggered: store.saveSelected()
                    }
                    ThemedMenuItem {
                        objectName: "saveToOtherFolder"
                        text: qsTr("다른 폴더에 저장…")
                        onTriggered: store.chooseFolderAndSaveSelected()
                    }
                }
            }
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }

        EmptyStateView {
            objectName: "noDeviceState"
            anchors.fill: parent
            visible: page.contentState === "noDevice"
            symbol: "photo.on.rectangle"
            title: qsTr("아직 연결된 기기가 없어요")
            message: qsTr("사진을 보려면 휴대폰을 먼저 연결해 주세요.")
        }
        LoadingStateView {
            anchors.fill: parent
            visible: page.contentState === "loading"
            message: qsTr("사진을 불러오는 중…")
        }
        EmptyStateView {
            objectName: "emptyState"
            anchors.fill: parent
            visible: page.contentState === "empty"
            symbol: "photo"
            title: qsTr("표시할 사진이 없어요")
            message: qsTr("휴대폰에서 사진을 찾지 못했어요.")
        }

        PlainText {
            id: countLine
            objectName: "photoCount"
            visible: grid.visible
            leftPadding: 16
            topPadding: 12
            bottomPadding: 4
            text: qsTr("사진 %n장", "", store.count)
            font: Theme.body13Medium
            color: Theme.textTertiary
        }

        ListView {
            id: grid
            objectName: "galleryGrid"
            anchors { left: parent.left; right: parent.right; top: countLine.bottom; bottom: parent.bottom }
            visible: page.contentState === "grid"
            clip: true
            spacing: 6
            bottomMargin: 24
            cacheBuffer: 200
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ThemedScrollBar {}

            readonly property int columns: Math.max(1, Math.floor((width - 32 + 6) / (124 + 6)))
            readonly property real cellSize: (width - 32 - 6 * (columns - 1)) / columns
            onColumnsChanged: model = store.rows(columns)
            Connections {
                target: store
                function onPhotosChanged() { grid.model = store.rows(grid.columns) }
            }

            delegate: Column {
                id: row
                required property var modelData
                required property int index
                readonly property bool startsSection: index === 0
                                                      || grid.model[index - 1].sectionId !== modelData.sectionId
                width: grid.width
                spacing: 0

                PlainText {
                    objectName: "sectionHeader"
                    visible: row.startsSection
                    width: parent.width
                    leftPadding: 16
                    topPadding: 10
                    bottomPadding: 8
                    text: row.modelData.label
                    font: Theme.cardTitle15
                    color: Theme.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
                Row {
                    x: 16
                    spacing: 6
                    Repeater {
                        model: row.modelData.indexes
                        delegate: GalleryCell {
                            required property int modelData
                            width: grid.cellSize
                            height: grid.cellSize
                            store: store
                            photoIndex: modelData
                            onOpened: page.previewRequested(store, store.previewStart(photoIndex))
                        }
                    }
                }
            }
        }

        // The heading of the section at the top stays in place while that section scrolls.
        Rectangle {
            id: pinnedHeader
            readonly property var topRow: {
                const rows = grid.model
                const at = grid.indexAt(20, grid.contentY + 1)
                return rows && at >= 0 ? rows[at] : null
            }
            visible: grid.visible && topRow !== null && grid.contentY > grid.originY + 30
            anchors { left: parent.left; right: parent.right; top: grid.top }
            height: pinnedLabel.implicitHeight
            color: Theme.ultraThinPanel
            Accessible.ignored: true

            PlainText {
                id: pinnedLabel
                leftPadding: 16
                topPadding: 8
                bottomPadding: 8
                text: pinnedHeader.topRow ? pinnedHeader.topRow.label : ""
                font: Theme.cardTitle15
                color: Theme.textPrimary
            }
        }

        GalleryToast {
            objectName: "galleryToast"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            message: PhotoSaver.toast !== "" ? PhotoSaver.toast : store.toast
            visible: message !== ""
        }
    }

    // The photo preview, on a copy of the list taken when it opens.
    GalleryPreviewSheet {
        id: previewSheet
        objectName: "previewSheet"
    }
}
