import QtQuick
import Quorvanta.Ui

// The webcam screen's set-up card as the lesson shows it, with the pointer pressing its button
// "웹캠·마이크로 사용".
Item {
    id: startCard

    implicitWidth: 320
    width: 320
    implicitHeight: column.height + 28

    SoftShadow { anchors.fill: card; radius: 14; blur: 14; offsetY: 6; color: Qt.rgba(0, 0, 0, 0.2) }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(0, 0, 0, 0.72)
    }
    Row {
        x: 14
        y: 14
        spacing: 12
        SymbolIcon {
            id: cameraIcon
            width: 24
            symbol: "web.camera"
            pointSize: 18
            color: "white"
        }
        Column {
            id: column
            width: startCard.width - 2 * 14 - cameraIcon.width - 12
            spacing: 8
            WrappedText {
                width: parent.width
                plain: qsTr("이 폰을 다른 앱의 웹캠·마이크로")
                font: Theme.body13Medium
                color: "white"
            }
            Rectangle {
                id: startButton
                objectName: "startButton"
                // A real button's padding; a label longer than the card allows wraps.
                readonly property int padding: 14
                width: Math.min(startLabel.implicitWidth + 2 * padding, column.width)
                height: Math.max(26, startLabel.height + 10)
                radius: 6
                color: Theme.brandAccent
                WrappedText {
                    id: startLabel
                    objectName: "startLabel"
                    anchors.centerIn: parent
                    width: startButton.width - 2 * startButton.padding
                    horizontalAlignment: Text.AlignHCenter
                    plain: qsTr("웹캠·마이크로 사용")
                    font: Theme.font(11.5, Font.DemiBold)
                    color: Theme.onAccent
                }
                PressedCorner {
                    LessonPointer {
                        objectName: "startPointer"
                        anchors.centerIn: parent
                        pressing: true
                    }
                }
            }
        }
    }
}
