pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Clipboard
import Quorvanta.Notifications
import Quorvanta.Home

// The cards about the connected phone under its card: its newest pictures and its latest
// notifications, each with a link to its section. A fresh photo store comes with every showing.
Column {
    id: dashboard
    objectName: "homeDashboard"

    property alias serial: dashboardModel.serial
    property NavigationModel navigation: null
    readonly property alias model: dashboardModel

    spacing: 16

    HomeDashboardModel {
        id: dashboardModel
        bridge: Bridge
    }

    function openSection(section) {
        if (navigation)
            navigation.navigate(section)
    }

    DashboardCard {
        objectName: "recentPhotosCard"
        width: parent.width
        visible: dashboardModel.photoCount > 0
        title: QT_TRANSLATE_NOOP("Localizable", "최근 사진")
        actionTitle: QT_TRANSLATE_NOOP("Localizable", "갤러리 열기")
        onActionTriggered: dashboard.openSection("gallery")

        Row {
            id: photoRow
            // As many pictures as the card holds whole.
            readonly property int fitting: Math.max(1, Math.floor((width + spacing) / (84 + spacing)))
            width: parent.width
            height: 84
            spacing: 8
            Repeater {
                model: dashboardModel.photos
                delegate: AbstractButton {
                    id: tile
                    required property int index
                    required property string photoId
                    required property var image
                    required property bool hasImage
                    required property bool failed
                    objectName: "photoTile"
                    visible: index < photoRow.fitting
                    width: 84
                    height: 84
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("갤러리에서 사진을 열어요")
                    ToolTip.delay: 600
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("최근 사진")
                    Accessible.description: qsTr("갤러리에서 사진을 열어요")
                    Accessible.onPressAction: dashboard.openSection("gallery")
                    onClicked: dashboard.openSection("gallery")
                    background: null
                    contentItem: Item {
                        Rectangle {
                            anchors.fill: parent
                            radius: 10
                            color: Theme.surfaceSecondary
                            clip: true
                            ScreenPicture {
                                objectName: "photoThumbnail"
                                anchors.fill: parent
                                visible: tile.hasImage
                                image: tile.image
                                radius: 10
                            }
                            Spinner {
                                objectName: "photoSpinner"
                                anchors.centerIn: parent
                                width: 20
                                height: 20
                                visible: !tile.hasImage && !tile.failed
                                running: visible
                            }
                            SymbolIcon {
                                objectName: "photoPlaceholder"
                                anchors.centerIn: parent
                                visible: tile.failed
                                symbol: "photo"
                                pointSize: 18
                                color: Theme.textQuaternary
                                Accessible.ignored: true
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 10
                            color: "transparent"
                            border.width: 0.5
                            border.color: Theme.hairline
                        }
                    }
                }
            }
        }
    }

    ClipboardHistoryCard {
        width: parent.width
    }

    DashboardCard {
        objectName: "recentNotificationsCard"
        width: parent.width
        visible: dashboardModel.notificationCount > 0
        title: QT_TRANSLATE_NOOP("Localizable", "최근 알림")
        actionTitle: QT_TRANSLATE_NOOP("Localizable", "모두 보기")
        onActionTriggered: dashboard.openSection("notifications")

        Column {
            width: parent.width
            spacing: 8
            Repeater {
                model: dashboardModel.recentNotifications
                delegate: Item {
                    id: row
                    required property string appName
                    required property string title
                    required property string text
                    required property var icon
                    required property real postTime
                    readonly property string headline: title !== "" ? title : text !== "" ? text : qsTr("새 알림")
                    objectName: "notificationRow"
                    width: parent.width
                    height: 34
                    Accessible.role: Accessible.StaticText
                    Accessible.name: row.appName + ", " + row.headline + ", " + time.text
                    AppIcon {
                        id: appIcon
                        anchors.verticalCenter: parent.verticalCenter
                        base64: typeof row.icon === "string" ? row.icon : ""
                        name: row.appName
                        size: 30
                    }
                    Column {
                        anchors { left: appIcon.right; leftMargin: 8; right: time.left; rightMargin: 8
                                  verticalCenter: parent.verticalCenter }
                        spacing: 1
                        PlainText {
                            width: parent.width
                            text: row.appName
                            font: Theme.footnote11
                            color: Theme.textTertiary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                        PlainText {
                            objectName: "notificationHeadline"
                            width: parent.width
                            text: row.headline
                            font: Theme.body13Medium
                            color: Theme.textPrimary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                        }
                    }
                    PlainText {
                        id: time
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: TextHelpers.listDateLabel(new Date(row.postTime))
                        font: Theme.micro10
                        color: Theme.textTertiary
                    }
                }
            }
        }
    }
}
