pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Notifications
import Quorvanta.Ui

// The cards of the page, one per app; new cards come in from the top, removed ones leave to the side.
ListView {
    id: list

    property NotificationsController controller
    property var mirrorState: null

    clip: true
    spacing: 8
    topMargin: 16
    bottomMargin: 16
    model: controller ? controller.groups : null
    Accessible.role: Accessible.List
    Accessible.name: qsTr("알림")
    Accessible.ignored: !visible
    ScrollBar.vertical: ThemedScrollBar {}

    add: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 250 }
        NumberAnimation { property: "y"; from: -20; duration: 300; easing.type: Easing.OutBack }
    }
    remove: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 250 }
        NumberAnimation { property: "x"; to: list.width; duration: 300 }
    }
    displaced: Transition {
        NumberAnimation { properties: "x,y"; duration: 300; easing.type: Easing.OutBack }
    }

    delegate: NotificationGroupCard {
        required packageName
        required appName
        required iconBase64
        required items
        required clearable
        objectName: "card_" + packageName
        x: 16
        width: list.width - 32
        controller: list.controller
        mirrorState: list.mirrorState
    }
}
