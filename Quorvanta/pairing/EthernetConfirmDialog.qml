import QtQuick
import Quorvanta.Ui
import Quorvanta.Pairing

// Asks before the wired connection that shares the phone's subnet is switched off.
ConfirmDialog {
    id: dialog

    required property WirelessPairingController controller

    visible: controller.showEthernetConfirm
    title: qsTr("이더넷을 잠시 끌까요?")
    message: qsTr("‘%1’ 네트워크를 끄면 폰 자동 검색이 다시 동작할 수 있어요. 검색이 끝나면 다시 켤 수 있어요.")
             .arg(dialog.controller.ethernetServiceName)
    confirmText: qsTr("끄기")
    confirmName: "ethernetOffConfirm"
    cancelName: "ethernetOffCancel"
    onConfirmed: dialog.controller.switchEthernetOff()
    onClosed: controller.showEthernetConfirm = false
}
