import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Windows

// One app of the apps grid: its icon and name. A click opens it on the phone; on hover, corner
// buttons open it in a window of its own or uninstall it (not for system apps); the context menu
// offers the same.
Item {
    id: tile
    objectName: "appTile"

    property string packageName
    property string label
    property bool system
    // Address of the icon image; empty (or an icon that does not decode) shows the monogram.
    property string iconSource
    readonly property bool hovering: hover.hovered
    readonly property alias menu: contextMenu
    property bool pressed: false

    signal open()
    signal openWindow()
    signal uninstall()

    function tap() {
        tile.pressed = true
        tile.open()
        releaseTimer.restart()
    }

    implicitWidth: 120
    implicitHeight: body.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: tile.label
    Accessible.description: qsTr("휴대폰에서 열기: %1").arg(tile.label)
    Accessible.onPressAction: tile.open()
    Accessible.ignored: !visible

    Timer {
        id: releaseTimer
        interval: 140
        onTriggered: tile.pressed = false
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: tile.tap()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: contextMenu.popup()
    }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 800
    ToolTip.text: qsTr("휴대폰에서 열기: %1").arg(tile.label)

    Item {
        id: body
        anchors.fill: parent
        implicitHeight: column.implicitHeight + 24
        scale: tile.pressed ? 0.9 : 1
        Behavior on scale {
            SpringNumberAnimation { spring: tile.pressed ? Motion.spring(0.08, 1.0) : Motion.spring(0.3, 0.5) }
        }

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: tile.hovering ? Qt.alpha(Theme.brandAccent, 0.07) : "transparent"
        }
        Column {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8; topMargin: 12 }
            spacing: 8

            Item {
                objectName: "appTileIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56

                Image {
                    id: icon
                    objectName: "appIconImage"
                    anchors.fill: parent
                    source: tile.iconSource
                    sourceSize.width: 112
                    sourceSize.height: 112
                    asynchronous: true
                    smooth: true
                    visible: status === Image.Ready
                    Accessible.ignored: true
                }
                Monogram {
                    objectName: "appIconMonogram"
                    anchors.fill: parent
                    name: tile.label
                    size: 56
                    visible: tile.iconSource === "" || icon.status === Image.Error
                }
            }
            WrappedText {
                objectName: "appTileLabel"
                width: parent.width
                height: 30
                plain: tile.label
                font: Theme.footnote11
                color: Theme.textPrimary
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                Accessible.ignored: true
            }
        }
    }

    AppTileBadgeButton {
        objectName: "openWindowButton"
        anchors { left: parent.left; top: parent.top }
        visible: tile.hovering
        text: qsTr("새 창에서 열기")
        symbol: "macwindow.badge.plus"
        fill: Qt.alpha(Theme.brandAccent, 0.95)
        help: qsTr("이 앱을 별도 창으로 열어요 — 여러 앱을 동시에 띄워 멀티태스킹할 수 있어요")
        onClicked: tile.openWindow()
    }
    AppTileBadgeButton {
        objectName: "uninstallButton"
        anchors { right: parent.right; top: parent.top }
        visible: tile.hovering && !tile.system
        text: qsTr("삭제")
        symbol: "trash.fill"
        fill: Qt.alpha(Theme.danger, 0.92)
        help: qsTr("삭제")
        onClicked: tile.uninstall()
    }

    ThemedMenu {
        id: contextMenu
        objectName: "appTileMenu"

        ThemedMenuItem {
            objectName: "openOnPhoneItem"
            text: qsTr("휴대폰에서 열기")
            symbol: "arrow.up.forward.app"
            onTriggered: tile.open()
        }
        ThemedMenuItem {
            objectName: "openWindowItem"
            text: qsTr("새 창에서 열기")
            symbol: "macwindow.badge.plus"
            onTriggered: tile.openWindow()
        }
        ThemedMenuItem {
            objectName: "uninstallItem"
            text: qsTr("삭제")
            symbol: "trash"
            destructive: true
            visible: !tile.system
            height: visible ? implicitHeight : 0
            onTriggered: tile.uninstall()
        }
    }
}
