pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// One choice of a few, side by side on a sunken track; the chosen segment is filled with the
// accent. `activated` comes from the user only (click, Space, arrow keys or a screen reader's
// press); setting `currentIndex` from code stores nothing.
Rectangle {
    id: control

    // The segments' labels, in order.
    property var model: []
    property int currentIndex: -1
    // A tooltip over every segment, when given.
    property string help
    signal activated(int index)

    function choose(index: int) {
        if (index < 0 || index >= control.model.length || index === control.currentIndex)
            return
        control.activated(index)
        // An owner whose binding already follows the stored value keeps its binding.
        if (control.currentIndex !== index)
            control.currentIndex = index
    }
    // Arrow keys move the choice; focus follows it, as in a radio group.
    function step(index: int) {
        control.choose(index)
        const chosen = repeater.itemAt(control.currentIndex)
        if (chosen)
            chosen.forceActiveFocus(Qt.TabFocusReason)
    }

    // Segments share the width equally: room for the widest label in each.
    readonly property real widestSegment: {
        let widest = 0
        for (let index = 0; index < repeater.count; ++index) {
            const segment = repeater.itemAt(index)
            if (segment)
                widest = Math.max(widest, segment.implicitWidth)
        }
        return widest
    }

    implicitWidth: 2 * segments.anchors.margins + model.length * widestSegment + (model.length - 1) * segments.spacing
    implicitHeight: 28
    radius: 7
    color: Theme.surfaceSunken
    border.color: Theme.hairline
    Accessible.role: Accessible.Grouping
    Accessible.ignored: !visible

    Row {
        id: segments
        anchors.fill: parent
        anchors.margins: 2
        spacing: 2

        Repeater {
            id: repeater
            model: control.model
            // A plain item rather than a button: the controls' buttons read as push buttons to
            // screen readers whatever role they are given.
            Rectangle {
                id: segment
                required property string modelData
                required property int index
                readonly property bool selected: index === control.currentIndex
                signal clicked()

                objectName: control.objectName !== "" ? control.objectName + "Segment" + index : ""
                width: (segments.width - segments.spacing * (control.model.length - 1)) / control.model.length
                height: segments.height
                implicitWidth: label.implicitWidth + 24
                radius: 5
                color: segment.selected ? (pointer.pressed ? Theme.accentFillPressed : Theme.accentFill)
                                        : pointer.containsMouse ? Theme.subtleFill : "transparent"
                activeFocusOnTab: true
                onClicked: control.choose(index)
                Keys.onLeftPressed: control.step(index - 1)
                Keys.onRightPressed: control.step(index + 1)
                Keys.onSpacePressed: segment.clicked()
                ToolTip.visible: pointer.containsMouse && control.help !== ""
                ToolTip.text: control.help
                ToolTip.delay: 600
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData
                Accessible.description: control.help
                Accessible.checked: selected
                Accessible.onPressAction: if (control.enabled) segment.clicked()
                Accessible.ignored: !control.visible

                PlainText {
                    id: label
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    text: segment.modelData
                    font: Theme.body13Medium
                    color: segment.selected ? Theme.onAccent : Theme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                MouseArea {
                    id: pointer
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: segment.clicked()
                }
                FocusRing {
                    anchors.fill: parent
                    anchors.margins: -2
                    radius: 7
                    shown: segment.activeFocus
                }
            }
        }
    }
}
