import QtQuick
import Quorvanta.Settings
import Quorvanta.Ui

// "저장 폴더": the gallery folder's name, read once, and the button that chooses another.
ValueRow {
    id: row

    objectName: "galleryFolder"
    label: qsTr("저장 폴더")
    value: SettingsActions.galleryFolderName()

    FormButton {
        objectName: "chooseFolderButton"
        text: qsTr("변경…")
        onClicked: {
            const name = SettingsActions.chooseGalleryFolder()
            if (name !== "")
                row.value = name
        }
    }
}
