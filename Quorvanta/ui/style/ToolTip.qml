import QtQuick
import QtQuick.Templates as T
import Quorvanta.Ui

// The app's help tag: a raised rounded label under its control, or beside a menu entry so the
// entries stay readable. It shows once the pointer has rested on the control for a moment, when
// the control asks for no delay of its own.
T.ToolTip {
    id: tip

    readonly property bool besideMenuEntry: parent instanceof T.MenuItem

    x: !parent ? 0 : besideMenuEntry ? parent.width + 6 : (parent.width - implicitWidth) / 2
    y: !parent ? 0 : besideMenuEntry ? (parent.height - implicitHeight) / 2 : parent.height + 6
    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)
    // Long help wraps instead of running across the window.
    contentWidth: Math.min(implicitContentWidth, 280)

    margins: 8
    topPadding: 5
    bottomPadding: 5
    leftPadding: 9
    rightPadding: 9
    font: Theme.caption12
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: WrappedText {
        plain: tip.text
        font: tip.font
        color: Theme.textPrimary
    }
    background: Item {
        SoftShadow {
            anchors.fill: parent
            radius: 7
            blur: 8
            offsetY: 2
            color: Qt.rgba(0, 0, 0, 0.16)
        }
        Rectangle {
            anchors.fill: parent
            radius: 7
            color: Theme.surfaceRaised
            border.color: Theme.hairline
        }
    }
    enter: Transition {
        SequentialAnimation {
            PropertyAction { property: "opacity"; value: 0 }
            PauseAnimation { duration: tip.delay > 0 ? 0 : 500 }
            NumberAnimation { property: "opacity"; to: 1; duration: 120 }
        }
    }
    // Pressing the control takes its help tag away: what the press opens (a menu, a popover, a
    // sheet) would lie under the tag.
    Connections {
        target: tip.parent as T.AbstractButton
        function onPressed() { tip.close() }
    }

    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 80 }
    }
}
