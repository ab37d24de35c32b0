pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Calls

// The phone numbers or the e-mail addresses of the contact: one row per entry with its label,
// and a button that adds an entry.
Column {
    id: section

    property string title
    property string symbol
    property string addText
    // Label values offered; a label outside them stays until the user picks another.
    property var labelOptions: []
    property ContactFieldListModel fields: null

    spacing: 6

    PlainText {
        text: section.title
        font: Theme.caption12
        color: Theme.textSecondary
    }

    Repeater {
        model: section.fields
        delegate: Row {
            id: fieldRow
            required property int index
            required property string value
            required property string label
            spacing: 6

            ThemedComboBox {
                id: labelPicker
                objectName: "labelPicker"
                width: 86
                model: section.labelOptions.map(label => CallPresentation.labelName(label))
                currentIndex: section.labelOptions.indexOf(fieldRow.label)
                displayText: CallPresentation.labelName(fieldRow.label)
                onActivated: index => section.fields.setLabel(fieldRow.index, section.labelOptions[index])
                Accessible.name: section.title + " " + displayText
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: section.symbol
                pointSize: 13
                color: Theme.textTertiary
            }
            ThemedTextField {
                objectName: "fieldValue"
                width: 240
                text: fieldRow.value
                placeholderText: section.title
                placeholderTextColor: Theme.textTertiary
                onTextEdited: section.fields.setValue(fieldRow.index, text)
                Accessible.name: section.title
            }
            Button {
                id: removeButton
                objectName: "removeField"
                anchors.verticalCenter: parent.verticalCenter
                padding: 2
                hoverEnabled: true
                onClicked: section.fields.remove(fieldRow.index)
                ToolTip.visible: hovered
                ToolTip.text: qsTr("이 항목을 지워요")
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("이 항목을 지워요")
                Accessible.onPressAction: removeButton.clicked()
                contentItem: SymbolIcon { symbol: "minus.circle.fill"; pointSize: 16; color: Theme.dangerText }
                background: null
            }
        }
    }

    LinkButton {
        id: addButton
        objectName: "addField"
        text: section.addText
        onClicked: section.fields.add()
        Accessible.role: Accessible.Button
        Accessible.name: text
    }
}
