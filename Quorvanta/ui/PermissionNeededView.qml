import QtQuick
import Quorvanta.Ui

// A permission on the phone is missing, with an optional button that opens it there.
Item {
    id: view

    property string title
    property string message
    // Opens the permission on the phone (a QML property cannot be named onOpenPhone).
    property var openPhoneAction: null

    implicitWidth: column.implicitWidth + 64
    implicitHeight: column.implicitHeight + 64
    Accessible.role: Accessible.Grouping
    Accessible.name: Localizable.text(view.title) + ". " + Localizable.text(view.message)

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 16

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "lock.shield"
            pointSize: 44
            color: Theme.warning
            Accessible.ignored: true
        }
        StateTexts {
            anchors.horizontalCenter: parent.horizontalCenter
            title: view.title
            message: view.message
            messageWidth: 400
        }
        ProminentButton {
            objectName: "openPhoneButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: typeof view.openPhoneAction === "function"
            text: qsTr("휴대폰에서 권한 열기")
            onClicked: view.openPhoneAction.call(view)
        }
        PlainText {
            objectName: "footnote"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("휴대폰에서 권한을 허용하면 자동으로 동기화돼요.")
            font: Theme.footnote11
            color: Theme.textTertiary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
