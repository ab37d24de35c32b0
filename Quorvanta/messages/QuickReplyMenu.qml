pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Quorvanta.Ui
import Quorvanta.Messages

// The composer's menu of quick replies; picking one hands its text to `picked`.
ToolButton {
    id: button

    signal picked(string text)

    implicitWidth: 28
    implicitHeight: 28
    text: qsTr("빠른 답장")
    hoverEnabled: true
    onClicked: menu.open()
    ToolTip.visible: hovered && !menu.visible
    ToolTip.text: text
    ToolTip.delay: 500
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: text
    Accessible.onPressAction: button.clicked()
    contentItem: SymbolIcon {
        symbol: "text.bubble"
        pointSize: 15
        color: Theme.textSecondary
    }
    background: Rectangle {
        radius: 6
        color: button.hovered ? Theme.subtleFill : "transparent"
    }

    ThemedMenu {
        id: menu
        objectName: "quickReplyMenu"
        y: -implicitHeight

        Repeater {
            model: QuickReplyStore.templates
            delegate: ThemedMenuItem {
                required property string modelData
                text: modelData
                onTriggered: button.picked(modelData)
                Accessible.name: modelData
            }
        }
        ThemedMenuSeparator {}
        ThemedMenuItem {
            objectName: "manageQuickReplies"
            text: qsTr("빠른 답장 관리…")
            onTriggered: manage.open()
        }
    }
    QuickReplyManageView {
        id: manage
        parent: SheetPlace.area(T.Overlay.overlay)
    }
}
