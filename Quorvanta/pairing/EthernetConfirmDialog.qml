pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Pairing

// Asks before the wired connection that shares the phone's subnet is switched off.
Dialog {
    id: dialog
    focus: true

    required property WirelessPairingController controller

    // A fixed width: the wrapped message's width must not follow its own length.
    width: 360
    modal: true
    visible: controller.showEthernetConfirm
    title: qsTr("이더넷을 잠시 끌까요?")
    closePolicy: Popup.CloseOnEscape
    onClosed: controller.showEthernetConfirm = false

    contentItem: PlainText {
        objectName: "ethernetConfirmMessage"
        text: qsTr("‘%1’ 네트워크를 끄면 폰 자동 검색이 다시 동작할 수 있어요. 검색이 끝나면 다시 켤 수 있어요.")
              .arg(dialog.controller.ethernetServiceName)
        font: Theme.body13
        color: Theme.textPrimary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: DialogButtonBox {
        ProminentButton {
            objectName: "ethernetOffConfirm"
            text: qsTr("끄기")
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: {
                dialog.controller.switchEthernetOff()
                dialog.close()
            }
        }
        SecondaryButton {
            objectName: "ethernetOffCancel"
            text: qsTr("취소")
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: dialog.close()
        }
    }
}
