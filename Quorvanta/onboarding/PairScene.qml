import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The wireless-debugging screen: QR pairing is chosen and a QR card is being scanned.
ColumnLayout {
    id: scene

    property real scanY: -28

    spacing: 0

    MockAppBar { title: qsTr("무선 디버깅") }
    MockRow {
        title: qsTr("QR 코드로 기기 페어링")
        subtitle: qsTr("카메라로 QR 스캔")
        highlighted: true
        tapped: true
    }
    MockDivider {}
    MockRow { title: qsTr("페어링 코드로 기기 페어링"); subtitle: qsTr("6자리 코드 입력") }
    Item { Layout.fillHeight: true }
    Rectangle {
        objectName: "qrCard"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 96
        implicitHeight: 96
        radius: 10
        color: "white"
        clip: true

        SymbolIcon {
            anchors.centerIn: parent
            symbol: "qrcode"
            // A quiet margin of white around the code, as a scanner wants.
            pointSize: 70
            color: "black"
        }
        Rectangle {
            objectName: "scanLine"
            width: 96
            height: 2
            y: (parent.height - height) / 2 + scene.scanY
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.5; color: Theme.brandAccent }
                GradientStop { position: 1; color: "transparent" }
            }
        }
    }
    // Wraps within the screen: a long language would widen the whole screen past the phone.
    WrappedText {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 8
        horizontalAlignment: Text.AlignHCenter
        plain: qsTr("Quorvanta의 QR을 스캔하세요")
        color: Qt.rgba(1, 1, 1, 0.8)
        font: Theme.font(11, Font.Normal)
    }
    Item { Layout.fillHeight: true }

    SequentialAnimation {
        running: scene.visible
        loops: Animation.Infinite
        NumberAnimation { target: scene; property: "scanY"; from: -28; to: 28; duration: 1100; easing.type: Easing.InOutQuad }
        NumberAnimation { target: scene; property: "scanY"; from: 28; to: -28; duration: 1100; easing.type: Easing.InOutQuad }
    }
}
