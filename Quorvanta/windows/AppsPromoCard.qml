import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// Above the apps grid: tells about opening apps in windows of their own, until it is closed.
Rectangle {
    id: card
    objectName: "appsPromoCard"

    signal dismiss()

    implicitHeight: Math.max(row.implicitHeight, 44) + 24
    radius: 16
    border.width: 1
    border.color: Qt.alpha(Theme.brandAccent, 0.25)
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.alpha(Theme.brandAccent, 0.14) }
        GradientStop { position: 1; color: Qt.alpha(Theme.brandAccent, 0.04) }
    }

    Row {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
        spacing: 12

        Item {
            width: 44
            height: 44
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                anchors.centerIn: parent
                symbol: "macwindow.on.rectangle"
                pointSize: 30
                color: Theme.brandAccent
                Accessible.ignored: true
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 44 - closeButton.width - 2 * row.spacing - 8
            spacing: 3

            WrappedText {
                width: parent.width
                plain: qsTr("여러 앱을 동시에, 각자 창으로")
                font: Theme.cardTitle15
                color: Theme.textPrimary
                Accessible.role: Accessible.StaticText
                Accessible.ignored: !card.visible
            }
            WrappedText {
                width: parent.width
                plain: qsTr("앱에 마우스를 올리면 나오는 ⊞ ‘새 창’ 버튼을 누르세요. 그 앱이 컴퓨터의 독립 창으로 떠서, 여러 개를 띄워 멀티태스킹할 수 있어요.")
                font: Theme.footnote11
                color: Theme.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.ignored: !card.visible
            }
        }
        ToolButton {
            id: closeButton
            objectName: "promoCloseButton"
            anchors.verticalCenter: parent.verticalCenter
            padding: 6
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.text: qsTr("이 안내 숨기기")
            ToolTip.delay: 500
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("이 안내 숨기기")
            Accessible.onPressAction: card.dismiss()
            Accessible.ignored: !card.visible
            onClicked: card.dismiss()
            contentItem: SymbolIcon {
                symbol: "xmark"
                pointSize: 11
                color: Theme.textTertiary
                Accessible.ignored: true
            }
            background: Item {}
        }
    }
}
