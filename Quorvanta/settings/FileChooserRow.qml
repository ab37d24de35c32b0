import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Quorvanta.Ui

// One entry of the file dialog's folder: its symbol, name, size and date in the app's language.
ItemDelegate {
    id: row

    required property string fileName
    required property string filePath
    required property url fileUrl
    required property bool fileIsDir
    required property date fileModified
    required property real fileSize
    // The name shown: a usual folder's name in the app's language, as in the places beside the list.
    property string shownName: fileName
    property bool selected: false
    // A click; `adding` when Ctrl was held, to add the entry to the ones chosen.
    signal picked(bool adding)
    // A double click.
    signal opened()

    height: 32
    leftPadding: 12
    rightPadding: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: shownName
    Accessible.selected: selected
    Accessible.onPressAction: row.picked(false)

    MouseArea {
        anchors.fill: parent
        onClicked: mouse => row.picked((mouse.modifiers & Qt.ControlModifier) !== 0)
        onDoubleClicked: row.opened()
    }
    contentItem: RowLayout {
        spacing: 10
        SymbolIcon {
            symbol: row.fileIsDir ? "folder.fill" : "doc"
            pointSize: 14
            color: row.selected ? Theme.onAccent : row.fileIsDir ? Theme.brandAccentDeep : Theme.textSecondary
            Accessible.ignored: true
        }
        PlainText {
            Layout.fillWidth: true
            text: row.shownName
            font: Theme.body13
            color: row.selected ? Theme.onAccent : Theme.textPrimary
            elide: Text.ElideMiddle
            Accessible.ignored: true
        }
        PlainText {
            visible: !row.fileIsDir
            text: TextHelpers.formatFileSize(row.fileSize)
            font: Theme.caption11
            color: row.selected ? Theme.onAccent : Theme.textSecondary
            Accessible.ignored: true
        }
        PlainText {
            Layout.preferredWidth: 120
            horizontalAlignment: Text.AlignRight
            text: TextHelpers.listDateLabel(row.fileModified)
            font: Theme.caption11
            color: row.selected ? Theme.onAccent : Theme.textSecondary
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
    background: Rectangle {
        color: row.selected ? Theme.accentFill : row.hovered ? Theme.subtleFill : "transparent"
    }
}
