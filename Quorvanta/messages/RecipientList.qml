import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Messages

// The recipient search's results, led by the typed number's row so that it scrolls with them.
// The row is the list's header and lives in this file, whose components are not bound: Qt 6.4
// leaves out a header made from a bound component.
ListView {
    property ComposeSheetModel sheetModel

    clip: true
    spacing: 1
    model: sheetModel ? sheetModel.results : null

    header: Item {
        id: head
        // The sheet's model, reached through the list this row heads.
        readonly property RecipientList view: head.ListView.view as RecipientList
        readonly property ComposeSheetModel sheet: view ? view.sheetModel : null
        width: view ? view.width : 0
        height: typedRow.height + (typedRow.visible && view ? view.spacing : 0)
        Button {
            id: typedRow
            objectName: "typedNumberRow"
            visible: head.sheet ? head.sheet.typedNumberPending : false
            width: parent.width
            height: visible ? implicitHeight : 0
            padding: 8
            text: qsTr("‘%1’ 추가").arg(TextHelpers.formatPhoneNumber(head.sheet ? head.sheet.typedNumber : ""))
            onClicked: head.sheet.addTypedNumber()
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: typedRow.clicked()
            Accessible.ignored: !visible
            contentItem: Row {
                spacing: 0
                Item {
                    width: 30
                    height: 18
                    SymbolIcon { anchors.centerIn: parent; symbol: "phone.fill"; pointSize: 13; color: Theme.brandAccent }
                }
                PlainText {
                    text: typedRow.text
                    font: Theme.body13Medium
                    color: Theme.textPrimary
                }
            }
            background: Rectangle { radius: 8; color: typedRow.hovered ? Theme.surfaceSecondary : "transparent" }
        }
    }
}
