import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// One entry of the folder: a click opens a folder or saves a file to Downloads; a file can
// be dragged out of the window. A symbolic link is shown as such and does neither.
Item {
    id: row

    property string label
    property bool directory: false
    property bool link: false
    property string symbolName
    property string size
    property string date
    readonly property bool isFile: !directory && !link
    readonly property bool hovering: hover.hovered

    signal opened()
    signal downloaded()
    signal dragStarted()

    function activate() {
        if (row.directory)
            row.opened()
        else if (row.isFile)
            row.downloaded()
    }

    implicitHeight: content.implicitHeight + 16
    Accessible.role: Accessible.ListItem
    Accessible.name: row.label
    Accessible.description: row.directory ? qsTr("폴더") : row.link ? qsTr("링크") : row.size
    Accessible.ignored: !visible
    Accessible.onPressAction: row.activate()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: row.hovering ? Theme.surfaceSecondary : "transparent"
    }
    HoverHandler {
        id: hover
    }
    // A click, and only a single one: the second click of a double-click lands on the row that
    // took the place of the folder opened by the first, and must not save that file.
    MouseArea {
        objectName: "rowClickArea"
        anchors.fill: parent
        onClicked: row.activate()
        // Taken here, so the second click is no click of its own.
        onDoubleClicked: mouse => mouse.accepted = true
    }
    DragHandler {
        id: dragOut
        enabled: row.isFile
        target: null
        onActiveChanged: {
            if (active)
                row.dragStarted()
        }
    }

    Row {
        id: content
        anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 12

        Item {
            width: 24
            height: icon.implicitHeight
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                id: icon
                anchors.centerIn: parent
                symbol: row.symbolName
                pointSize: 18
                color: row.directory ? Theme.brandAccent : Theme.textSecondary
                Accessible.ignored: true
            }
        }
        PlainText {
            objectName: "label"
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - 24 - 12 - trailing.width - 12
            text: row.label
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Theme.body13
            color: Theme.textPrimary
            Accessible.ignored: true
        }
        Row {
            id: trailing
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                visible: row.date !== ""
                text: row.date
                font: Theme.footnote11
                color: Theme.textTertiary
                Accessible.ignored: true
            }
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                visible: row.isFile
                width: 72
                horizontalAlignment: Text.AlignRight
                text: row.size
                font: Theme.footnote11
                color: Theme.textTertiary
                Accessible.ignored: true
            }
            Item {
                anchors.verticalCenter: parent.verticalCenter
                visible: row.isFile
                width: 15
                height: 15
                Button {
                    objectName: "downloadButton"
                    anchors.centerIn: parent
                    visible: row.hovering
                    flat: true
                    padding: 0
                    background: null
                    text: qsTr("다운로드")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("이 파일을 컴퓨터의 다운로드 폴더에 저장해요")
                    ToolTip.delay: 600
                    Accessible.name: text
                    Accessible.description: ToolTip.text
                    Accessible.ignored: !visible
                    Accessible.onPressAction: clicked()
                    onClicked: row.downloaded()
                    contentItem: SymbolIcon {
                        symbol: "arrow.down.circle"
                        pointSize: 15
                        color: Theme.brandAccent
                        Accessible.ignored: true
                    }
                }
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: row.directory
                symbol: "chevron.right"
                pointSize: 12
                color: Theme.textQuaternary
                Accessible.ignored: true
            }
        }
    }
}
