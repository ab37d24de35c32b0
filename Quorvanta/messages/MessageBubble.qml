pragma ComponentBehavior: Bound
import QtQuick
import Quorvanta.Ui

// One message of the open thread: its text, its pictures and its time; outgoing ones on the right.
Item {
    id: bubble

    property string body
    property bool outgoing
    property var imageParts: []
    property string timeLabel
    readonly property real maxColumnWidth: Math.min(440, width - 80)

    implicitHeight: column.implicitHeight

    // Rows are reused: the parts below take their side by x, as an anchor let go would leave a
    // reused row's part on its old side.
    Column {
        id: column
        objectName: "bubbleColumn"
        anchors.right: bubble.outgoing ? parent.right : undefined
        anchors.left: bubble.outgoing ? undefined : parent.left
        width: Math.min(bubble.maxColumnWidth, Math.max(textBox.visible ? textBox.implicitWidth : 0, pictures.implicitWidth, time.implicitWidth))
        spacing: 3

        Item {
            id: textBox
            objectName: "bubbleText"
            visible: bubble.body !== ""
            x: bubble.outgoing ? parent.width - width : 0
            implicitWidth: Math.min(bubble.maxColumnWidth, bodyText.implicitWidth + 24)
            width: implicitWidth
            height: visible ? bodyText.height + 16 : 0

            BubbleShape {
                anchors.fill: parent
                fill: bubble.outgoing ? Theme.accentText : Theme.surfaceSecondary
                tailRight: bubble.outgoing
            }
            BubbleText {
                id: bodyText
                x: 12
                y: 8
                width: Math.min(implicitWidth, bubble.maxColumnWidth - 24)
                text: bubble.body
                font: Theme.body13
                color: bubble.outgoing ? Theme.onAccent : Theme.textPrimary
                selectionColor: bubble.outgoing ? Qt.darker(Theme.brandAccent, 1.4) : Qt.alpha(Theme.brandAccent, 0.35)
            }
        }
        Column {
            id: pictures
            x: bubble.outgoing ? parent.width - width : 0
            spacing: 3
            Repeater {
                model: bubble.imageParts
                delegate: MmsImageView {
                    required property string modelData
                    partId: modelData
                }
            }
        }
        PlainText {
            id: time
            objectName: "bubbleTime"
            x: bubble.outgoing ? parent.width - width : 0
            leftPadding: 4
            rightPadding: 4
            text: bubble.timeLabel
            font: Theme.micro10
            color: Theme.textTertiary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
