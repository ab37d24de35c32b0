pragma ComponentBehavior: Bound
import QtQuick
import Quorvanta.Ui

// A message's text in its bubble, selectable with the pointer and copied with Ctrl+C. A plain text
// item draws it; the editor that selects is made only while the pointer is over the text or a
// selection is kept: a read-only editor in every bubble made a long thread slow to open.
Item {
    id: bubbleText

    property alias text: label.text
    property alias font: label.font
    property alias color: label.color
    property color selectionColor
    property TextEdit editor: null
    // The editor has the focus or a selection: it stays when the pointer leaves.
    readonly property bool editing: hover.hovered || (editor !== null && (editor.activeFocus || editor.selectedText !== ""))

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    // Made here, not by a Loader: Qt 6.4's Loader cannot make a bound component.
    onEditingChanged: {
        if (editing && !editor) {
            editor = editorComponent.createObject(bubbleText)
        } else if (!editing && editor) {
            editor.destroy()
            editor = null
        }
    }

    PlainText {
        id: label
        objectName: "bubbleBody"
        width: bubbleText.width
        wrapMode: Text.Wrap
        visible: bubbleText.editor === null
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    HoverHandler {
        id: hover
    }
    Component {
        id: editorComponent
        BubbleEditor {
            width: bubbleText.width
            text: label.text
            font: label.font
            color: label.color
            selectionColor: bubbleText.selectionColor
        }
    }
}
