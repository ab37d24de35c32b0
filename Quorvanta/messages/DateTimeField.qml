import QtQuick
import Quorvanta.Ui

// A date and time to the minute, typed as "yyyy-MM-dd HH:mm"; a time already past is refused.
ThemedTextField {
    id: field

    property date value
    readonly property string pattern: "yyyy-MM-dd HH:mm"
    signal picked(date date)

    implicitWidth: 160
    text: Qt.formatDateTime(value, pattern)
    inputMask: "9999-99-99 99:99"
    font: Theme.body13
    Accessible.role: Accessible.EditableText
    Accessible.name: qsTr("보낼 시각")
    onEditingFinished: {
        const chosen = Date.fromLocaleString(Qt.locale("C"), text, pattern)
        if (isNaN(chosen.getTime()) || chosen.getTime() < Date.now() - 60000)
            text = Qt.formatDateTime(value, pattern)
        else
            field.picked(chosen)
    }
}
