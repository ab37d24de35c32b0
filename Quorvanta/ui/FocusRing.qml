import QtQuick
import Quorvanta.Ui

// The keyboard focus outline of a control: drawn over its background while `shown`.
Rectangle {
    property bool shown: false

    objectName: "focusRing"
    visible: shown
    radius: 8
    color: "transparent"
    border.width: 2
    border.color: Theme.brandAccent
    Accessible.ignored: true
}
