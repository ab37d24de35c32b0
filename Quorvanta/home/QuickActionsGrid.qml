pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Home

// The quick-action card: six tiles that act on the connected phone through the companion app.
// It works only while the bridge is connected; otherwise it is dimmed and ignores presses.
CardBackground {
    id: card

    // The connected phone's serial; the actions act on the bridge's phone.
    property string serial
    property alias actions: quickActions
    property bool showDnd: false

    readonly property bool live: Bridge.state === Bridge.Connected
    readonly property var phoneDnd: Bridge.phoneDnd
    readonly property bool dndAccess: phoneDnd.access === true
    readonly property bool ringing: Bridge.isRinging

    radius: 16
    implicitWidth: 360
    implicitHeight: column.implicitHeight + 24
    enabled: live
    opacity: live ? 1 : 0.5

    QuickActions {
        id: quickActions
        bridge: Bridge
    }
    onShowDndChanged: showDnd ? dndPopup.open() : dndPopup.close()

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        PlainText {
            text: qsTr("빠른 작업")
            font: Theme.cardTitle15
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Accessible.ignored: !visible
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 3
            columnSpacing: 8
            rowSpacing: 8

            QuickActionTile {
                objectName: "findPhoneTile"
                Layout.fillWidth: true
                Layout.minimumWidth: 10
                Layout.preferredWidth: 10
                title: card.ringing ? qsTr("벨소리 끄기") : qsTr("내 폰 찾기")
                symbol: card.ringing ? "bell.slash.fill" : "bell.and.waves.left.and.right.fill"
                tint: card.ringing ? Theme.danger : Theme.brandAccent
                active: card.ringing
                onClicked: quickActions.findPhone()
            }
            QuickActionTile {
                objectName: "screenshotTile"
                Layout.fillWidth: true
                Layout.minimumWidth: 10
                Layout.preferredWidth: 10
                title: qsTr("스크린샷")
                symbol: "camera.viewfinder"
                onClicked: quickActions.takeScreenshot()
            }
            QuickActionTile {
                objectName: "clipboardTile"
                Layout.fillWidth: true
                Layout.minimumWidth: 10
                Layout.preferredWidth: 10
                title: qsTr("클립보드 보내기")
                symbol: "doc.on.clipboard"
                onClicked: quickActions.sendClipboard()
            }
            QuickActionTile {
                objectName: "hotspotTile"
                Layout.fillWidth: true
                Layout.minimumWidth: 10
                Layout.preferredWidth: 10
                title: qsTr("핫스팟")
                symbol: "personalhotspot"
                onClicked: quickActions.openHotspot()
            }
            QuickActionTile {
                id: dndTile
                objectName: "dndTile"
                readonly property bool allowed: card.phoneDnd.filter === "all"
                Layout.fillWidth: true
                Layout.minimumWidth: 10
                Layout.preferredWidth: 10
                title: qsTr("방해 금지")
                symbol: card.dndAccess && !allowed ? "moon.fill" : "moon"
                tint: !card.dndAccess ? Theme.textTertiary : allowed ? Theme.brandAccent : Theme.warning
                active: card.dndAccess && !allowed
                onClicked: {
                    if (card.dndAccess)
                        card.showDnd = true
                    else
                        quickActions.openCompanionApp()
                }

                Popup {
                    id: dndPopup
                    objectName: "dndPopup"
                    focus: true
                    y: dndTile.height + 4
                    x: (dndTile.width - width) / 2
                    width: 200
                    // Kept inside the window: near its bottom edge the list moves up over the tile.
                    margins: 8
                    padding: 6
                    onClosed: card.showDnd = false
                    background: Rectangle {
                        radius: 10
                        color: Theme.surfaceRaised
                        border.width: 1
                        border.color: Theme.hairline
                    }
                    Column {
                        spacing: 0
                        Repeater {
                            model: quickActions.dndModes
                            AbstractButton {
                                id: row
                                required property string filter
                                required property string title
                                readonly property bool current: card.phoneDnd.filter === filter
                                objectName: "dndRow_" + filter
                                width: dndPopup.availableWidth
                                implicitHeight: 30
                                hoverEnabled: true
                                checkable: false
                                Accessible.role: Accessible.RadioButton
                                Accessible.name: row.title
                                Accessible.checkable: true
                                Accessible.checked: current
                                Accessible.onPressAction: row.clicked()
                                Accessible.ignored: !visible
                                onClicked: {
                                    quickActions.setDnd(row.filter)
                                    card.showDnd = false
                                }
                                background: Rectangle {
                                    radius: 6
                                    color: row.hovered ? Theme.subtleFill : "transparent"
                                }
                                contentItem: RowLayout {
                                    spacing: 8
                                    SymbolIcon {
                                        objectName: "dndMark"
                                        Layout.leftMargin: 6
                                        Layout.preferredWidth: 16
                                        Layout.preferredHeight: 16
                                        symbol: row.current ? "checkmark.circle.fill" : "circle"
                                        pointSize: 14
                                        color: row.current ? Theme.brandAccent : Theme.textQuaternary
                                        Accessible.ignored: true
                                    }
                                    PlainText {
                                        Layout.fillWidth: true
                                        text: row.title
                                        font: Theme.body13Medium
                                        color: Theme.textPrimary
                                        Accessible.ignored: true
                                    }
                                }
                            }
                        }
                    }
                }
            }
            QuickActionTile {
                objectName: "sendFileTile"
                Layout.fillWidth: true
                Layout.minimumWidth: 10
                Layout.preferredWidth: 10
                title: qsTr("파일 보내기")
                symbol: "doc.badge.arrow.up"
                onClicked: quickActions.sendFile()
            }
        }
    }
}
