pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui

// The folder path as crumbs from the storage root; every crumb but the last jumps there.
Item {
    id: breadcrumb

    // Rows of id, label and path.
    property var crumbs
    signal tapped(string path)

    implicitHeight: row.implicitHeight + 16
    Accessible.role: Accessible.ToolBar
    Accessible.name: qsTr("폴더 경로")
    Accessible.ignored: !visible

    Row {
        id: row
        anchors { left: parent.left; leftMargin: 16; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 4
        clip: true

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "internaldrive"
            pointSize: 12
            color: Theme.textTertiary
            Accessible.ignored: true
        }
        Repeater {
            model: breadcrumb.crumbs

            Row {
                id: crumb
                required property string label
                required property string path
                required property int index
                readonly property bool last: index === breadcrumb.crumbs.count - 1
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: crumb.index > 0
                    symbol: "chevron.right"
                    pointSize: 9
                    color: Theme.textQuaternary
                    Accessible.ignored: true
                }
                Button {
                    objectName: "crumb-" + crumb.path
                    anchors.verticalCenter: parent.verticalCenter
                    flat: true
                    padding: 2
                    enabled: !crumb.last
                    text: crumb.label
                    background: null
                    Accessible.name: text
                    Accessible.ignored: !visible
                    Accessible.onPressAction: clicked()
                    onClicked: breadcrumb.tapped(crumb.path)
                    contentItem: PlainText {
                        text: crumb.label
                        font: Theme.font(13, crumb.last ? Font.DemiBold : Font.Normal)
                        color: crumb.last ? Theme.textPrimary : Theme.textSecondary
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}
