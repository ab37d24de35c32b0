import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Messages
import Quorvanta.Notifications

// One phone notification: its title and text, the time or a dismiss button, a reply field when
// the phone can take a reply, and a tap that opens it on the phone. Clicks on the row's own
// controls stay with them: the tap area lies beneath.
Item {
    id: row

    // One notification as NotificationGroupsModel.itemValue gives it.
    property var item: ({})
    property NotificationsController controller
    // Opens the pop-out mirror window (openPopout()).
    property var mirrorState: null

    property bool showReply: false
    property string replyText
    property bool sending: false
    property bool replyFailed: false
    // The last reply reached the phone: said under the row until another one is started.
    property bool replySent: false
    property bool pressed: false

    readonly property string titleText: item.title !== "" ? item.title
                                        : item.text !== "" ? item.text : qsTr("새 알림")
    readonly property string secondaryText: item.title !== "" && item.text !== "" ? item.text : ""
    // Over the row's own buttons and reply field too.
    readonly property bool hovering: hover.hovered

    function activate() {
        if (!row.item.canActivate)
            return
        row.pressed = true
        releaseTimer.restart()
        row.controller.openOnPhone(row.item.key)
        if (row.mirrorState)
            row.mirrorState.openPopout()
    }

    // The text stays in the field until the phone took it; a failure says so.
    function sendReply() {
        const text = row.replyText
        if (text.length === 0 || row.sending)
            return
        row.sending = true
        row.replyFailed = false
        row.controller.reply(row.item.key, text).then(function (sent) {
            row.sending = false
            if (!sent) {
                row.replyFailed = true
                return
            }
            if (row.replyText === text)
                row.replyText = ""
            row.showReply = false
            row.replySent = true
        })
    }

    implicitHeight: content.implicitHeight + 16
    scale: pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: row.pressed ? 80 : 140; easing.type: Easing.OutQuad } }

    Accessible.role: Accessible.Button
    Accessible.name: secondaryText !== "" ? titleText + ", " + secondaryText : titleText
    Accessible.description: item.canActivate ? qsTr("폰에서 이 알림 열기") : ""
    Accessible.onPressAction: row.activate()

    Timer {
        id: releaseTimer
        interval: 140
        onTriggered: row.pressed = false
    }

    HoverHandler { id: hover }

    Rectangle {
        objectName: "rowHoverFill"
        anchors.fill: parent
        color: row.item.canActivate && row.hovering ? Qt.alpha(Theme.brandAccent, 0.06) : "transparent"
    }

    MouseArea {
        id: tapArea
        objectName: "rowTapArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: row.item.canActivate ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: mouse => {
            if (mouse.button === Qt.RightButton)
                contextMenu.popup()
            else
                row.activate()
        }
        ToolTip.visible: row.item.canActivate && containsMouse
        ToolTip.text: qsTr("폰에서 이 알림 열기")
        ToolTip.delay: 800
    }

    ColumnLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            WrappedText {
                objectName: "rowTitle"
                plain: row.titleText
                font: Theme.font(13, Font.DemiBold)
                color: Theme.textPrimary
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                Accessible.ignored: true
            }
            Item {
                Layout.alignment: Qt.AlignTop
                implicitWidth: Math.max(timeText.implicitWidth, dismissButton.implicitWidth)
                implicitHeight: Math.max(timeText.implicitHeight, dismissButton.implicitHeight)
                PlainText {
                    id: timeText
                    objectName: "rowTime"
                    anchors.right: parent.right
                    visible: !(row.item.clearable && row.hovering)
                    text: row.item.postTime > 0 ? TextHelpers.listDateLabel(new Date(row.item.postTime)) : ""
                    font: Theme.micro10
                    color: Theme.textTertiary
                    Accessible.ignored: true
                }
                ToolbarIconButton {
                    id: dismissButton
                    objectName: "rowDismissButton"
                    anchors.right: parent.right
                    visible: row.item.clearable === true
                    opacity: row.hovering || visualFocus ? 1 : 0
                    // No taller than the title's first line, so the row keeps its height.
                    implicitWidth: 20
                    implicitHeight: 20
                    padding: 3
                    text: qsTr("지우기")
                    symbol: "xmark.circle.fill"
                    help: qsTr("이 알림을 지워요")
                    tint: Theme.textTertiary
                    onClicked: row.controller.dismiss(row.item.key)
                }
            }
        }
        WrappedText {
            objectName: "rowSecondary"
            visible: row.secondaryText !== ""
            plain: row.secondaryText
            font: Theme.body13
            color: Theme.textSecondary
            maximumLineCount: 4
            elide: Text.ElideRight
            Layout.fillWidth: true
            Accessible.ignored: true
        }
        // A small bordered button, a little apart from the texts above.
        FormButton {
            id: replyButton
            objectName: "replyButton"
            visible: row.item.canReply === true && !row.showReply
            Layout.topMargin: 4
            text: qsTr("답장")
            symbol: "arrowshape.turn.up.left"
            font: Theme.footnote11
            leftPadding: 10
            rightPadding: 10
            topPadding: 4
            bottomPadding: 4
            implicitHeight: 24
            onClicked: {
                row.showReply = true
                row.replySent = false
                composer.focusField()
            }
        }
        Composer {
            id: composer
            objectName: "replyComposer"
            visible: row.item.canReply === true && row.showReply
            Layout.topMargin: 4
            enabled: !row.sending
            Layout.fillWidth: true
            color: "transparent"
            draft: row.replyText
            onEdited: text => row.replyText = text
            onSend: row.sendReply()
        }
        Row {
            objectName: "replySent"
            visible: row.replySent
            spacing: 4
            Accessible.role: Accessible.StaticText
            Accessible.name: sentText.text
            Accessible.ignored: !visible
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "checkmark"
                pointSize: 11
                color: Theme.brandAccent
                Accessible.ignored: true
            }
            PlainText {
                id: sentText
                text: qsTr("답장을 보냈어요")
                font: Theme.caption11
                color: Theme.textSecondary
                Accessible.ignored: true
            }
        }
        WrappedText {
            objectName: "replyFailure"
            visible: row.replyFailed
            plain: qsTr("답장을 보내지 못했어요. 다시 보내 주세요.")
            font: Theme.caption11
            color: Theme.dangerText
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
        }
    }

    ThemedMenu {
        id: contextMenu
        objectName: "rowContextMenu"
        ThemedMenuItem {
            objectName: "snooze10"
            symbol: "clock"
            text: qsTr("10분 미루기")
            onTriggered: row.controller.snooze(row.item.key, 10)
        }
        ThemedMenuItem {
            objectName: "snooze60"
            symbol: "clock"
            text: qsTr("1시간 미루기")
            onTriggered: row.controller.snooze(row.item.key, 60)
        }
        ThemedMenuSeparator {}
        ThemedMenuItem {
            objectName: "blockApp"
            symbol: "bell.slash"
            text: qsTr("‘%1’ 알림 끄기").arg(row.item.appName)
            onTriggered: row.controller.block(row.item.package)
        }
    }
}
