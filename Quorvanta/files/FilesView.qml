pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Files
import Quorvanta.Ui
import Quorvanta.Windows

// The "파일" section: the connected phone's shared storage, one folder at a time. Folders open
// on a click, files are saved to Downloads on a click or dragged out; files dropped on the
// page go into the folder shown. The page's store lists anew whenever the phone changes.
Item {
    id: page
    objectName: "filesView"

    property QtObject deviceManager: null

    readonly property alias store: store
    property bool isTargeted: false

    FileBrowserStore {
        id: store
        deviceManager: page.deviceManager
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.appBackground
    }

    PageHeader {
        id: header
        objectName: "filesToolbar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Accessible.role: Accessible.ToolBar
        Accessible.name: qsTr("파일")
        title: qsTr("파일")
        Row {
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 4

            ThemedToolButton {
                objectName: "uploadItem"
                visible: store.hasPhone
                text: qsTr("업로드")
                symbol: "square.and.arrow.up"
                help: qsTr("이 폴더로 파일 보내기")
                onClicked: store.pickAndUpload()
            }
            ThemedToolButton {
                objectName: "refreshItem"
                text: qsTr("새로고침")
                symbol: "arrow.clockwise"
                help: qsTr("이 폴더의 내용을 다시 불러와요")
                onClicked: store.refresh()
            }
        }
    }

    EmptyStateView {
        objectName: "noPhone"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: !store.hasPhone
        symbol: "folder"
        title: qsTr("아직 연결된 기기가 없어요")
        message: qsTr("파일을 보려면 휴대폰을 먼저 연결해 주세요.")
    }

    Item {
        id: content
        objectName: "phoneContent"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        visible: store.hasPhone

        Column {
            id: top
            anchors { left: parent.left; right: parent.right; top: parent.top }

            FilesBreadcrumb {
                width: parent.width
                crumbs: store.crumbs
                onTapped: path => store.jumpTo(path)
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.hairline
            }
        }

        Item {
            id: listArea
            anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom }

            LoadingStateView {
                objectName: "loading"
                anchors.fill: parent
                visible: store.visibleCount === 0 && store.loading
                message: qsTr("불러오는 중…")
            }
            EmptyStateView {
                objectName: "emptyFolder"
                anchors.fill: parent
                visible: store.visibleCount === 0 && !store.loading
                symbol: "folder"
                title: qsTr("폴더가 비어 있어요")
                message: qsTr("이 폴더에는 아직 아무것도 없어요.")
            }
            ListView {
                id: list
                objectName: "entryList"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: systemFolderButton.top; margins: 8 }
                visible: store.visibleCount > 0
                clip: true
                spacing: 1
                bottomMargin: 16
                model: store.visibleEntries
                Accessible.role: Accessible.List
                Accessible.name: qsTr("파일")
                Accessible.ignored: !visible
                // The list itself scrolls for a screen reader; its bar is for the pointer.
                ScrollBar.vertical: ThemedScrollBar {}

                delegate: FileRow {
                    required property string name
                    required property string displayName
                    required property bool isDirectory
                    required property bool isLink
                    required property string symbol
                    required property string sizeText
                    required property string dateText

                    width: ListView.view.width
                    objectName: "row-" + name
                    label: displayName
                    directory: isDirectory
                    link: isLink
                    symbolName: symbol
                    size: sizeText
                    date: dateText
                    onOpened: store.open(name)
                    onDownloaded: store.save(name)
                    onDragStarted: store.startDrag(name)
                }

            }

            // Under the rows; a folder holding only system folders shows its empty state alone.
            Button {
                id: systemFolderButton
                objectName: "showSystemFolders"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                visible: store.hiddenCount > 0 && store.visibleCount > 0
                height: visible ? implicitHeight : 0
                flat: true
                leftPadding: 12
                rightPadding: 12
                topPadding: 8
                bottomPadding: 8
                text: qsTr("시스템 폴더 %n개 보기", "", store.hiddenCount)
                Accessible.name: text
                Accessible.ignored: !visible
                Accessible.onPressAction: clicked()
                onClicked: store.showSystem = true
                background: null
                contentItem: Row {
                    spacing: 6
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "eye"
                        pointSize: 11
                        color: Theme.textTertiary
                        Accessible.ignored: true
                    }
                    PlainText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("시스템 폴더 %n개 보기", "", store.hiddenCount)
                        font: Theme.footnote11
                        color: Theme.textTertiary
                        Accessible.ignored: true
                    }
                }
            }
        }

        DropArea {
            objectName: "dropTarget"
            anchors.fill: parent
            keys: ["text/uri-list"]
            onEntered: drag => {
                page.isTargeted = drag.hasUrls
                drag.accepted = drag.hasUrls
            }
            onExited: page.isTargeted = false
            onDropped: drop => {
                page.isTargeted = false
                store.send(drop.urls)
                drop.acceptProposedAction()
            }
        }

        FilesDropHighlight {
            objectName: "dropHighlight"
            anchors.fill: parent
            anchors.margins: 16
            visible: page.isTargeted
        }

        Rectangle {
            id: toastCapsule
            objectName: "toast"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            visible: store.toast !== ""
            width: toastRow.implicitWidth + 32
            height: toastRow.implicitHeight + 16
            radius: height / 2
            color: Qt.rgba(0, 0, 0, 0.82)
            Accessible.role: Accessible.AlertMessage
            Accessible.name: store.toast
            Accessible.ignored: !visible

            Row {
                id: toastRow
                anchors.centerIn: parent
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "checkmark.circle.fill"
                    pointSize: 13
                    color: "white"
                    Accessible.ignored: true
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: store.toast
                    font: Theme.body13Medium
                    color: "white"
                    Accessible.ignored: true
                }
            }
        }
    }
}
