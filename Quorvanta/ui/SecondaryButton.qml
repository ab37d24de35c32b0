import QtQuick
import QtQuick.Controls.Basic

// The plain button beside a ProminentButton (취소 next to 보내기): the same size and corners,
// a quiet fill and a dark label, red for an action that destroys something.
Button {
    id: button

    property bool destructive: false

    font: Theme.body13Medium
    leftPadding: 18
    rightPadding: 18
    topPadding: 8
    bottomPadding: 8
    Accessible.name: text
    // A disabled button ignores a screen reader's press as it ignores a click.
    Accessible.onPressAction: if (button.enabled) button.clicked()
    Accessible.ignored: !visible

    contentItem: PlainText {
        text: button.text
        font: button.font
        color: !button.enabled ? Theme.disabledLabel : button.destructive ? Theme.dangerText : Theme.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        implicitHeight: 32
        radius: 7
        color: !button.enabled ? Theme.disabledFill : button.down ? Theme.surfaceSunken : Theme.surfaceSecondary
        border.color: Theme.hairline

        FocusRing {
            anchors.fill: parent
            anchors.margins: -3
            radius: 9
            shown: button.visualFocus
        }
    }
}
