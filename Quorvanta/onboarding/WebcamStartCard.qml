import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The webcam screen's set-up card as the lesson shows it, with the pointer pressing its button
// "웹캠·마이크로 사용".
Item {
    id: startCard

    implicitWidth: 320
    width: 320
    implicitHeight: column.implicitHeight + 28

    SoftShadow { anchors.fill: card; radius: 14; blur: 14; offsetY: 6; color: Qt.rgba(0, 0, 0, 0.2) }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 14
        color: Qt.rgba(0, 0, 0, 0.72)
    }
    RowLayout {
        anchors.fill: parent
        anchors.margins: 14
        spacing: 12
        SymbolIcon {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 24
            symbol: "web.camera"
            pointSize: 18
            color: "white"
        }
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: 8
            WrappedText {
                Layout.fillWidth: true
                plain: qsTr("이 폰을 다른 앱의 웹캠·마이크로")
                font: Theme.body13Medium
                color: "white"
            }
            Rectangle {
                objectName: "startButton"
                implicitWidth: startLabel.implicitWidth + 24
                implicitHeight: 26
                radius: 6
                color: Theme.brandAccent
                PlainText {
                    id: startLabel
                    anchors.centerIn: parent
                    text: qsTr("웹캠·마이크로 사용")
                    font: Theme.font(11.5, Font.DemiBold)
                    color: Theme.onAccent
                }
                LessonPointer {
                    objectName: "startPointer"
                    pressing: true
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: 6
                    x: parent.width - width + 4
                }
            }
        }
    }
}
