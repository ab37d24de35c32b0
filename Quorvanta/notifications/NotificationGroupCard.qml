pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Notifications

// The notifications of one app: its icon, name and count, the first few rows and a button for
// the rest, and a button that clears every clearable one of the app.
CardBackground {
    id: card

    property string packageName
    property string appName
    property string iconBase64
    property var items: []
    property bool clearable: false
    property int collapsedLimit: 3
    property NotificationsController controller
    property var mirrorState: null

    property bool expanded: false
    // Rows keep their identity as the app posts and dismisses; collapsed ones are only hidden.
    readonly property NotificationItemsModel rows: NotificationItemsModel { items: card.items }
    readonly property int hiddenCount: Math.max(0, items.length - collapsedLimit)
    readonly property bool hovering: hover.hovered

    radius: 16
    implicitHeight: column.implicitHeight + 20
    Accessible.role: Accessible.Grouping
    Accessible.name: appName

    HoverHandler { id: hover }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 2

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            spacing: 8
            AppIcon {
                size: 30
                base64: card.iconBase64
                name: card.appName
            }
            PlainText {
                objectName: "cardAppName"
                text: card.appName
                font: Theme.headline15
                color: Theme.textPrimary
                elide: Text.ElideRight
                Layout.fillWidth: card.items.length < 2
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Rectangle {
                objectName: "cardCountBadge"
                visible: card.items.length >= 2
                radius: height / 2
                color: Theme.subtleFill
                implicitWidth: badgeText.implicitWidth + 12
                implicitHeight: badgeText.implicitHeight + 4
                PlainText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: card.items.length
                    font: Theme.caption11
                    color: Theme.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !parent.visible
                }
            }
            Item { Layout.fillWidth: card.items.length >= 2 }
            // One slot: the first item's time, or the clear button while the pointer is over the
            // card (or the keyboard is on the button).
            Item {
                readonly property bool clearShown: card.clearable && (card.hovering || clearButton.visualFocus)
                implicitWidth: clearShown ? clearButton.implicitWidth : headerTime.implicitWidth
                implicitHeight: Math.max(clearButton.implicitHeight, headerTime.implicitHeight)
                ToolbarIconButton {
                    id: clearButton
                    objectName: "clearAppButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: card.clearable
                    opacity: parent.clearShown ? 1 : 0
                    text: qsTr("이 앱 알림 모두 지우기")
                    symbol: "xmark"
                    help: text
                    onClicked: card.controller.dismissApp(card.packageName)
                }
                PlainText {
                    id: headerTime
                    objectName: "cardTime"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: !parent.clearShown && card.items.length > 0
                    text: card.items.length > 0 && card.items[0].postTime > 0
                          ? TextHelpers.listDateLabel(new Date(card.items[0].postTime)) : ""
                    font: Theme.micro10
                    color: Theme.textTertiary
                    Accessible.ignored: true
                }
            }
        }

        Repeater {
            model: card.rows
            delegate: ColumnLayout {
                id: entry
                required property var item
                required property string key
                required property int index
                visible: card.expanded || index < card.collapsedLimit
                Layout.fillWidth: true
                spacing: 0
                Rectangle {
                    visible: entry.index > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    implicitHeight: 1
                    color: Theme.hairline
                }
                NotificationItemRow {
                    objectName: "row_" + entry.key
                    Layout.fillWidth: true
                    item: entry.item
                    controller: card.controller
                    mirrorState: card.mirrorState
                }
            }
        }

        Button {
            id: moreButton
            objectName: "moreButton"
            visible: card.hiddenCount > 0
            flat: true
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 4
            text: card.expanded ? qsTr("간략히 보기") : qsTr("+%1개 더보기").arg(card.hiddenCount)
            font: Theme.caption12
            onClicked: card.expanded = !card.expanded
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: moreButton.clicked()
            Accessible.ignored: !visible
            contentItem: PlainText {
                text: moreButton.text
                font: moreButton.font
                color: Theme.brandAccent
            }
        }
    }
}
