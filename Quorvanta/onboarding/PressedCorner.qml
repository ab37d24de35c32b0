import QtQuick

// Where a lesson presses a pictured control, for the pointer or the tap drawn there: the control's
// lower trailing corner, so the label inside stays readable. Put it in the control, the mark in it.
Item {
    x: parent.width - 4
    y: parent.height - 2
}
