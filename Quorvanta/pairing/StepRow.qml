pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Quorvanta.Ui

// One numbered instruction of the QR panel.
RowLayout {
    id: row

    required property int number
    required property string text

    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: number + ". " + text

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: 18
        implicitHeight: 18
        radius: 9
        color: Qt.alpha(Theme.brandAccent, 0.14)
        PlainText {
            anchors.centerIn: parent
            text: row.number
            font: Theme.font(11, Font.Bold)
            color: Theme.accentText
        }
    }
    WrappedText {
        Layout.fillWidth: true
        plain: row.text
        font: Theme.body13Medium
        color: Theme.textPrimary
    }
}
