import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// The phone's do-not-disturb mode and, with access, its picker. The picker shows what the phone
// reports; a choice is only asked for, the phone's answer moves the picker.
Rectangle {
    id: bar

    // {"access": bool, "filter": "all" | "priority" | "alarms" | "none" | "unknown"}
    property var dnd: ({ access: false, filter: "unknown" })
    readonly property var modes: ["all", "priority", "alarms", "none"]
    readonly property bool on: ["priority", "alarms", "none"].indexOf(dnd.filter) >= 0
    signal chosen(string filter)

    implicitHeight: row.implicitHeight + 16
    color: Theme.surface

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8

        SymbolIcon {
            objectName: "dndIcon"
            symbol: bar.on ? "moon.fill" : "moon"
            color: bar.on ? Theme.brandAccent : Theme.textTertiary
            pointSize: 13
            Accessible.ignored: true
        }
        PlainText {
            text: qsTr("휴대폰 방해 금지")
            font: Theme.body13Medium
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { Layout.fillWidth: true }
        ThemedComboBox {
            id: picker
            objectName: "dndPicker"
            visible: bar.dnd.access === true
            model: [qsTr("전체 받기"), qsTr("중요 알림만"), qsTr("알람만"), qsTr("모두 차단")]
            currentIndex: bar.modes.indexOf(bar.dnd.filter)
            // From the model: currentText stays empty when the index is bound before the model is set.
            displayText: currentIndex >= 0 ? model[currentIndex] : ""
            onActivated: index => {
                const wanted = bar.modes[index]
                // The phone decides: show its mode until it answers.
                picker.currentIndex = Qt.binding(() => bar.modes.indexOf(bar.dnd.filter))
                bar.chosen(wanted)
            }
            Accessible.name: qsTr("휴대폰 방해 금지")
        }
        PlainText {
            objectName: "dndNoAccess"
            visible: bar.dnd.access !== true
            text: qsTr("권한 필요")
            font: Theme.footnote11
            color: Theme.textTertiary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.hairline
    }
}
