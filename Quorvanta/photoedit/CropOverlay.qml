import QtQuick
import Quorvanta.Ui
import Quorvanta.PhotoEdit

// Crop mode over the image area: everything dimmed but the selection, which is framed; a drag
// anywhere chooses the selection inside the picture.
Item {
    id: overlay

    required property PhotoPreviewModel model
    readonly property rect selection: model.selectionRect
    readonly property bool selected: model.hasSelection
    readonly property rect fitted: model.fittedRect(model.imageSize, Qt.size(width, height))
    readonly property color dim: Qt.rgba(0, 0, 0, 0.5)

    Rectangle {
        objectName: "cropDimTop"
        width: overlay.width
        height: overlay.selected ? overlay.selection.y : overlay.height
        color: overlay.dim
    }
    Rectangle {
        visible: overlay.selected
        y: overlay.selection.y + overlay.selection.height
        width: overlay.width
        height: overlay.height - y
        color: overlay.dim
    }
    Rectangle {
        visible: overlay.selected
        y: overlay.selection.y
        width: overlay.selection.x
        height: overlay.selection.height
        color: overlay.dim
    }
    Rectangle {
        visible: overlay.selected
        x: overlay.selection.x + overlay.selection.width
        y: overlay.selection.y
        width: overlay.width - x
        height: overlay.selection.height
        color: overlay.dim
    }
    Rectangle {
        objectName: "cropFrame"
        visible: overlay.selected
        x: overlay.selection.x
        y: overlay.selection.y
        width: overlay.selection.width
        height: overlay.selection.height
        color: "transparent"
        border.color: "white"
        border.width: 1.5
    }
    Rectangle {
        x: overlay.fitted.x + (overlay.fitted.width - width) / 2
        y: overlay.fitted.y + 18 - height / 2
        width: hint.implicitWidth + 16
        height: hint.implicitHeight + 8
        radius: height / 2
        color: overlay.dim
        PlainText {
            id: hint
            objectName: "cropHint"
            anchors.centerIn: parent
            text: qsTr("드래그해서 자를 영역을 선택하세요")
            font: Theme.footnote11
            color: "white"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !overlay.visible
        }
    }
    MouseArea {
        id: dragArea
        property point pressedAt
        anchors.fill: parent
        onPressed: (mouse) => pressedAt = Qt.point(mouse.x, mouse.y)
        onPositionChanged: (mouse) => {
            if (Math.abs(mouse.x - pressedAt.x) >= 1 || Math.abs(mouse.y - pressedAt.y) >= 1)
                overlay.model.cropDragUpdated(pressedAt, Qt.point(mouse.x, mouse.y))
        }
    }
}
