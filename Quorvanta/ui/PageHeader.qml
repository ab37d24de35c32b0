import QtQuick
import Quorvanta.Ui

// The top band of a section page with the page's title at its one place: switching sections never
// moves the title. A page's tools go inside, anchored to the band's right.
Item {
    id: header

    property alias title: heading.text
    // The title as laid out, for tools that make room for it.
    readonly property alias heading: heading

    implicitHeight: 52

    PageTitle {
        id: heading
        objectName: "pageTitle"
        anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
    }
}
