import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Messages
import Quorvanta.Bridge

// One picture of an MMS message: a spinner while it comes, then the picture or a notice.
Item {
    id: view

    property string partId
    readonly property int status: picture.status

    implicitWidth: picture.status === MmsImage.Shown ? picture.shownSize.width : 200
    implicitHeight: picture.status === MmsImage.Shown ? picture.shownSize.height : 110

    MmsImage {
        id: picture
        objectName: "mmsPicture"
        anchors.fill: parent
        bridge: Bridge
        partId: view.partId
        visible: status === MmsImage.Shown
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("사진")
        Accessible.ignored: !visible
    }
    Rectangle {
        anchors.fill: parent
        visible: picture.status !== MmsImage.Shown
        radius: 18
        color: Theme.surfaceSecondary

        Spinner {
            objectName: "mmsLoading"
            anchors.centerIn: parent
            implicitWidth: 32
            implicitHeight: 32
            running: picture.status === MmsImage.Loading
            visible: running
        }
        Row {
            objectName: "mmsFailed"
            anchors.centerIn: parent
            spacing: 4
            visible: picture.status === MmsImage.Failed
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "photo"
                pointSize: 11
                color: Theme.textTertiary
            }
            PlainText {
                text: qsTr("사진을 불러오지 못했어요")
                font: Theme.footnote11
                color: Theme.textTertiary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !parent.visible
            }
        }
    }
}
