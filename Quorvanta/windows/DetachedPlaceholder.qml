import QtQuick
import Quorvanta.Ui

// What the page shows while the pop-out window mirrors, with the way back.
Item {
    id: placeholder
    objectName: "detachedPlaceholder"

    signal dockRequested()

    AmbientBackdrop {
        anchors.fill: parent
    }
    Column {
        anchors.centerIn: parent
        spacing: 16

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "macwindow.on.rectangle"
            pointSize: 44
            color: Theme.textSecondary
            Accessible.ignored: true
        }
        PlainText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("별도 창에서 미러링 중이에요")
            font: Theme.headline15
            color: Theme.textPrimary
        }
        ProminentButton {
            objectName: "dockButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("이 창으로 가져오기")
            Accessible.name: text
            onClicked: placeholder.dockRequested()
        }
    }
}
