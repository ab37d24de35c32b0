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

    // While more or fewer rows are asked for, the card's height springs to its new size.
    property bool springing: false
    property real shownHeight: column.implicitHeight
    Behavior on shownHeight {
        enabled: card.springing
        SpringNumberAnimation {
            spring: Motion.spring(0.22, 0.85)
            onFinished: card.springing = false
        }
    }

    radius: 16
    // The rows reach the card's sides; a little room is left under the last one.
    implicitHeight: shownHeight + 4
    Accessible.role: Accessible.Grouping
    Accessible.name: appName

    HoverHandler { id: hover }

    Item {
        anchors.fill: parent
        clip: card.springing
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top }
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.topMargin: 12
                Layout.bottomMargin: 8
                spacing: 8
                AppIcon {
                    size: 30
                    base64: card.iconBase64
                    name: card.appName
                }
                PlainText {
                    objectName: "cardAppName"
                    text: card.appName
                    font: Theme.font(12, Font.DemiBold)
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    // Its whole width, less only when a long name would push the rest out.
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Rectangle {
                    objectName: "cardCountBadge"
                    visible: card.items.length >= 2
                    radius: height / 2
                    color: Qt.alpha(Theme.brandAccent, 0.14)
                    implicitWidth: badgeText.implicitWidth + 12
                    implicitHeight: badgeText.implicitHeight + 2
                    PlainText {
                        id: badgeText
                        objectName: "cardCount"
                        anchors.centerIn: parent
                        text: card.items.length
                        font: Theme.font(11, Font.Bold)
                        color: Theme.accentText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !parent.visible
                    }
                }
                Item { Layout.fillWidth: true }
                // One slot: the first item's time, or the clear button while the pointer is over the
                // card (or the keyboard is on the button).
                Item {
                    readonly property bool clearShown: card.clearable && (card.hovering || clearButton.visualFocus)
                    implicitWidth: clearShown ? clearButton.implicitWidth : headerTime.implicitWidth
                    implicitHeight: Math.max(clearButton.implicitHeight, headerTime.implicitHeight)
                    ToolButton {
                        id: clearButton
                        objectName: "clearAppButton"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        visible: card.clearable
                        opacity: parent.clearShown ? 1 : 0
                        padding: 4
                        hoverEnabled: true
                        focusPolicy: Qt.StrongFocus
                        text: qsTr("이 앱 알림 모두 지우기")
                        onClicked: card.controller.dismissApp(card.packageName)
                        ToolTip.visible: hovered
                        ToolTip.text: text
                        ToolTip.delay: 500
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        Accessible.onPressAction: clearButton.clicked()
                        Accessible.ignored: !visible
                        contentItem: SymbolIcon { symbol: "xmark"; pointSize: 10; color: Theme.textTertiary }
                        background: Rectangle {
                            radius: width / 2
                            color: Theme.surfaceSecondary
                            FocusRing {
                                anchors.fill: parent
                                anchors.margins: -2
                                radius: width / 2
                                shown: clearButton.visualFocus
                            }
                        }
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
                Layout.fillWidth: true
                leftPadding: 12
                rightPadding: 12
                topPadding: 8
                bottomPadding: 8
                text: card.expanded ? qsTr("간략히 보기") : qsTr("+%n개 더보기", "", card.hiddenCount)
                font: Theme.footnote11
                onClicked: {
                    card.springing = true
                    card.expanded = !card.expanded
                }
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: moreButton.clicked()
                Accessible.ignored: !visible
                contentItem: PlainText {
                    text: moreButton.text
                    font: moreButton.font
                    color: Theme.accentText
                    horizontalAlignment: Text.AlignLeft
                }
                background: Item {
                    FocusRing {
                        anchors.fill: parent
                        anchors.margins: 2
                        shown: moreButton.visualFocus
                    }
                }
            }
        }
    }
}
