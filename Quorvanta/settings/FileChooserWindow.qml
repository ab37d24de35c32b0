pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Controls.Basic
import Qt.labs.folderlistmodel
import Quorvanta.Ui
import Quorvanta.Settings

// The app's own file dialog, for a desktop without a file chooser of its own: the usual places on
// the left, the folder's entries with their dates in the app's language, and below them the name
// to save under. It opens in the folder the action concerns and reports the chosen paths once
// to its choice, none when the user cancels.
Window {
    id: chooser
    objectName: "fileChooserWindow"

    required property FileChoice choice
    readonly property string mode: choice.mode === FileChoice.Folder ? "folder" : choice.mode === FileChoice.Save ? "save" : "files"
    readonly property bool several: choice.several

    property var selectedPaths: []
    // The folder shown, kept here: the folder model reports its own changes only once read.
    property url folderUrl: choice.folder
    property bool done: false
    // Whether the arrow keys moved through this folder's entries: only then is Enter about one of them.
    property bool keysMoved: false

    // The answer, given once; whoever asked closes the window then.
    function finish(paths: var) {
        if (done)
            return
        done = true
        chooser.choice.finish(paths)
    }
    function open(url: url) {
        folderUrl = url
        selectedPaths = []
        // The keys start again from the top of the folder opened.
        list.currentIndex = -1
        keysMoved = false
    }
    function select(path: string, adding: bool) {
        if (!adding || !several) {
            selectedPaths = [path]
            return
        }
        const kept = selectedPaths.filter(each => each !== path)
        selectedPaths = kept.length === selectedPaths.length ? kept.concat([path]) : kept
    }
    readonly property string shownFolder: choice.pathOf(folderUrl)
    readonly property string savePath: choice.pathIn(shownFolder, nameField.text.trim())
    readonly property bool canAccept: mode === "save" ? nameField.text.trim() !== "" && !nameField.text.includes("/")
                                                      : mode === "folder" || selectedPaths.length > 0
    function accept() {
        if (!canAccept)
            return
        if (mode === "folder")
            finish([selectedPaths.length > 0 ? selectedPaths[0] : shownFolder])
        else if (mode === "save" && choice.isFolder(savePath))
            openTyped()
        else if (mode === "save" && choice.exists(savePath))
            replaceDialog.open()
        else
            finish(mode === "save" ? [savePath] : selectedPaths)
    }
    // Enter on a folder of the list opens it, unless folders are what is chosen.
    function enter() {
        const row = list.activeFocus && keysMoved ? list.currentItem as FileChooserRow : null
        if (row && row.fileIsDir && mode !== "folder")
            open(row.fileUrl)
        else
            accept()
    }
    // A folder's name typed to save under opens that folder, as ".." opens the one above.
    function openTyped() {
        open(choice.urlOf(savePath))
        nameField.text = choice.suggestedName
    }
    // A file picked where one is saved gives its name to the one saved.
    function pick(row: FileChooserRow, adding: bool) {
        if (row.fileIsDir && mode !== "folder")
            open(row.fileUrl)
        else
            select(row.filePath, adding)
        if (mode === "save" && !row.fileIsDir)
            nameField.text = row.fileName
    }
    function goUp() {
        if (shownFolder !== "/")
            open(entries.parentFolder)
    }

    width: 700
    height: 480
    minimumWidth: 560
    minimumHeight: 380
    // A dialog: the window system keeps it over the window it belongs to (its transient parent).
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    color: Theme.appBackground
    title: choice.title
    onClosing: finish([])

    FolderListModel {
        id: entries
        folder: chooser.folderUrl
        showDirsFirst: true
        showDotAndDotDot: false
        showHidden: false
        showFiles: chooser.mode !== "folder"
        sortCaseSensitive: false
        nameFilters: chooser.choice.patterns
    }

    Shortcut {
        sequence: "Escape"
        enabled: !replaceDialog.visible
        onActivated: chooser.finish([])
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !replaceDialog.visible
        onActivated: chooser.enter()
    }
    Shortcut {
        sequence: "Backspace"
        enabled: !nameField.activeFocus && !replaceDialog.visible
        onActivated: chooser.goUp()
    }
    Shortcut {
        sequence: "Alt+Up"
        enabled: !replaceDialog.visible
        onActivated: chooser.goUp()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PlainText {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.bottomMargin: 12
            text: chooser.title
            font: Theme.headline15
            color: Theme.textPrimary
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // The usual places.
            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 168
                color: Theme.surface
                Column {
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 2
                    Repeater {
                        model: chooser.choice.places
                        delegate: ItemDelegate {
                            id: place
                            required property string name
                            required property string path
                            readonly property bool current: chooser.shownFolder === path
                            width: parent.width
                            height: 30
                            leftPadding: 10
                            text: name
                            Accessible.role: Accessible.Button
                            Accessible.name: text
                            Accessible.onPressAction: place.clicked()
                            onClicked: chooser.open(chooser.choice.urlOf(path))
                            contentItem: PlainText {
                                text: place.text
                                font: Theme.body13Medium
                                color: place.current ? Theme.textPrimary : Theme.textSecondary
                                elide: Text.ElideRight
                                verticalAlignment: Text.AlignVCenter
                            }
                            background: Rectangle {
                                radius: 7
                                color: place.current ? Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.14)
                                                     : place.hovered ? Theme.subtleFill : "transparent"
                            }
                        }
                    }
                }
            }
            Rectangle { Layout.fillHeight: true; implicitWidth: 1; color: Theme.hairline }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    spacing: 6
                    ThemedToolButton {
                        objectName: "parentFolderButton"
                        symbol: "arrow.up"
                        help: qsTr("상위 폴더")
                        enabled: chooser.shownFolder !== "/"
                        Accessible.name: help
                        onClicked: chooser.goUp()
                    }
                    PlainText {
                        objectName: "shownFolder"
                        Layout.fillWidth: true
                        text: chooser.shownFolder
                        font: Theme.body13
                        color: Theme.textSecondary
                        elide: Text.ElideMiddle
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }

                ListView {
                    id: list
                    objectName: "fileChooserList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: entries
                    boundsBehavior: Flickable.StopAtBounds
                    focus: chooser.mode !== "save"
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("폴더 내용")
                    // Moving through the list by keys picks the row, as a click does, but opens no folder.
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Up || event.key === Qt.Key_Down)
                            chooser.keysMoved = true
                        event.accepted = false
                    }
                    onCurrentItemChanged: {
                        const row = currentItem as FileChooserRow
                        if (chooser.keysMoved && row && !(row.fileIsDir && chooser.mode !== "folder"))
                            chooser.pick(row, false)
                    }
                    ScrollBar.vertical: ThemedScrollBar {}
                    delegate: FileChooserRow {
                        id: row
                        width: ListView.view.width
                        shownName: chooser.choice.shownName(row.filePath)
                        selected: chooser.selectedPaths.includes(row.filePath)
                        onPicked: adding => chooser.pick(row, adding)
                        onOpened: {
                            if (row.fileIsDir)
                                chooser.open(row.fileUrl)
                            else
                                chooser.accept()
                        }
                    }
                }
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8
            PlainText {
                visible: chooser.mode === "save"
                text: qsTr("이름")
                font: Theme.body13Medium
                color: Theme.textSecondary
            }
            ThemedTextField {
                id: nameField
                objectName: "saveNameField"
                Layout.fillWidth: true
                visible: chooser.mode === "save"
                focus: chooser.mode === "save"
                text: chooser.choice.suggestedName
                Accessible.name: qsTr("이름")
            }
            Item {
                Layout.fillWidth: true
                visible: chooser.mode !== "save"
            }
            SecondaryButton {
                objectName: "fileChooserCancel"
                text: qsTr("취소")
                onClicked: chooser.finish([])
            }
            ProminentButton {
                objectName: "fileChooserAccept"
                text: chooser.choice.acceptLabel
                enabled: chooser.canAccept
                onClicked: chooser.accept()
            }
        }
    }

    ConfirmDialog {
        id: replaceDialog
        objectName: "replaceFileDialog"
        title: qsTr("‘%1’ 파일이 이미 있어요. 바꿀까요?").arg(nameField.text.trim())
        message: qsTr("바꾸면 원래 파일은 사라져요.")
        confirmText: qsTr("바꾸기")
        destructive: true
        onConfirmed: chooser.finish([chooser.savePath])
    }
}
