pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Windows

// The "앱" page: the apps installed on the phone, as the companion bridge lists them, in a grid
// with a search field and a count. A tile opens its app on the phone (and the pop-out mirror
// window), in a window of its own, or uninstalls it after a confirmation.
Rectangle {
    id: page
    objectName: "appsView"

    property QtObject deviceManager: null
    property MirrorWindowState mirrorState: MirrorWindowState
    // Opens the "appWindow" windows: an object with openAppWindow(request).
    property QtObject scenes: null
    // The app whose uninstall waits for the user's answer: {packageName, label}, or null.
    property var confirmingUninstall: null

    readonly property alias controller: controller

    color: Theme.appBackground

    AppsController {
        id: controller
        objectName: "appsController"
        bridge: Bridge
        deviceManager: page.deviceManager
        mirrorState: page.mirrorState
        onAppWindowRequested: request => {
            if (page.scenes)
                page.scenes.openAppWindow(request)
        }
    }
    Component.onCompleted: controller.appear()

    function askUninstall(packageName: string, label: string) {
        page.confirmingUninstall = { packageName: packageName, label: label }
        uninstallDialog.open()
    }

    PageHeader {
        id: toolbar
        objectName: "appsToolbar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Accessible.role: Accessible.ToolBar
        Accessible.name: qsTr("앱")
        title: qsTr("앱")
        ThemedToolButton {
            objectName: "refreshAppsButton"
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            enabled: !controller.loading
            text: qsTr("새로고침")
            symbol: "arrow.clockwise"
            help: qsTr("휴대폰에 설치된 앱 목록을 다시 불러와요")
            onClicked: controller.refresh()
        }
    }

    BridgeGate {
        id: gate
        anchors { left: parent.left; right: parent.right; top: toolbar.bottom; bottom: parent.bottom }
        deviceManager: page.deviceManager
    }
    Item {
        id: content
        objectName: "appsContent"
        anchors.fill: gate
        visible: gate.shown === "content"
        readonly property InstalledAppsModel apps: controller.apps

        LoadingStateView {
            objectName: "appsLoading"
            anchors.fill: parent
            visible: content.apps.sourceEmpty && controller.loading
            message: qsTr("앱 목록을 불러오는 중…")
        }
        EmptyStateView {
            objectName: "appsEmpty"
            anchors.fill: parent
            visible: content.apps.sourceEmpty && !controller.loading
            symbol: "square.grid.2x2"
            title: qsTr("앱 목록이 비어 있어요")
            message: qsTr("새로고침을 눌러 휴대폰에 설치된 앱을 불러오세요.")
        }
        Item {
            objectName: "appsList"
            anchors.fill: parent
            visible: !content.apps.sourceEmpty

            Rectangle {
                id: searchBar
                objectName: "appsSearchBar"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: Math.max(searchField.implicitHeight, 24) + 16
                color: Theme.surface

                Row {
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8

                    SymbolIcon {
                        id: searchSymbol
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "magnifyingglass"
                        pointSize: 13
                        color: Theme.textTertiary
                        Accessible.ignored: true
                    }
                    TextField {
                        id: searchField
                        objectName: "appsSearchField"
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - searchSymbol.width - clearButton.width - countText.width - 3 * parent.spacing - 8
                        placeholderText: qsTr("앱 검색")
                        placeholderTextColor: Theme.textTertiary
                        text: content.apps.query
                        font: Theme.body13Medium
                        color: Theme.textPrimary
                        background: Item {}
                        leftPadding: 0
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTr("앱 검색")
                        Accessible.ignored: !visible
                        onTextEdited: content.apps.query = text
                    }
                    ToolButton {
                        id: clearButton
                        objectName: "clearSearchButton"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: content.apps.query !== ""
                        width: visible ? implicitWidth : 0
                        padding: 2
                        hoverEnabled: true
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("검색어를 지워요")
                        ToolTip.delay: 500
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("검색어를 지워요")
                        Accessible.onPressAction: content.apps.query = ""
                        Accessible.ignored: !visible
                        onClicked: content.apps.query = ""
                        contentItem: SymbolIcon {
                            symbol: "xmark.circle.fill"
                            pointSize: 13
                            color: Theme.textTertiary
                            Accessible.ignored: true
                        }
                        background: Item {}
                    }
                    PlainText {
                        id: countText
                        objectName: "appsCount"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("%n개", "", content.apps.count)
                        font: Theme.footnote11
                        color: Theme.textTertiary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        Accessible.ignored: !visible
                    }
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: Theme.hairline
                }
            }

            Item {
                id: scrollArea
                anchors { left: parent.left; right: parent.right; top: searchBar.bottom; bottom: parent.bottom }

                // As many columns as fit, each 104 to 140 wide, 16 apart, the whole centred.
                readonly property real available: Math.max(width - 32, 104)
                readonly property int columns: Math.max(1, Math.floor((available + 16) / 120))
                readonly property real tileWidth: Math.min(140, Math.max(104, (available - 16 * (columns - 1)) / columns))
                readonly property real gridWidth: columns * tileWidth + 16 * (columns - 1)

                GridView {
                    id: grid
                    objectName: "appsGrid"
                    anchors { top: parent.top; bottom: parent.bottom }
                    x: (scrollArea.width - scrollArea.gridWidth) / 2
                    width: scrollArea.columns * cellWidth
                    topMargin: promo.shown ? promo.height + 32 : 16
                    bottomMargin: 16
                    cellWidth: scrollArea.tileWidth + 16
                    cellHeight: 118 + 16
                    clip: false
                    boundsBehavior: Flickable.StopAtBounds
                    reuseItems: true
                    model: content.apps
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("앱")
                    Accessible.ignored: !visible

                    delegate: Item {
                        id: cell
                        required property string packageName
                        required property string label
                        required property bool system
                        required property string iconSource
                        width: grid.cellWidth
                        height: grid.cellHeight

                        AppTile {
                            width: scrollArea.tileWidth
                            height: 118
                            packageName: cell.packageName
                            label: cell.label
                            system: cell.system
                            iconSource: cell.iconSource
                            onOpen: controller.openOnPhone(cell.packageName)
                            onOpenWindow: controller.openAppWindow(cell.packageName)
                            onUninstall: page.askUninstall(cell.packageName, cell.label)
                        }
                    }

                    // Above the first row, scrolling with the grid.
                    AppsPromoCard {
                        id: promo
                        readonly property bool shown: !controller.promoDismissed && content.apps.query === ""
                        parent: grid.contentItem
                        y: -height - 16
                        width: scrollArea.gridWidth
                        visible: shown
                        onDismiss: controller.dismissPromo()
                    }

                    // Along the page's edge rather than the centred grid's.
                    ScrollBar.vertical: ThemedScrollBar {
                        parent: scrollArea
                        x: scrollArea.width - width
                        height: scrollArea.height
                    }
                }
            }
        }
    }

    ConfirmDialog {
        id: uninstallDialog
        objectName: "uninstallDialog"
        // The title names an app label from the phone; the dialog shows it as written.
        title: TextHelpers.withParticle(qsTr("‘%1’을(를) 삭제할까요?"),
                                        page.confirmingUninstall ? page.confirmingUninstall.label : "")
        message: qsTr("휴대폰에서 이 앱과 데이터가 삭제돼요. 이 작업은 되돌릴 수 없어요.")
        confirmText: qsTr("삭제")
        destructive: true
        confirmName: "confirmUninstallButton"
        cancelName: "cancelUninstallButton"
        onConfirmed: {
            if (page.confirmingUninstall)
                controller.uninstall(page.confirmingUninstall.packageName)
        }
        onClosed: page.confirmingUninstall = null
    }
}
