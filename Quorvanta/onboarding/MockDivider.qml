import QtQuick
import QtQuick.Layouts

// The line between two rows of a phone settings list.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Qt.rgba(1, 1, 1, 0.08)
}
