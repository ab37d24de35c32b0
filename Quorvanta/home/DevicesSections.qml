pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Home

// The devices page's sections: the connected phone's card and dashboard (made anew for every
// phone that comes), then the other phones under "다른 기기".
Flickable {
    id: scroll
    objectName: "devicesSections"

    property DevicesPage pageModel: null
    property NavigationModel navigation: null
    property DeviceScreenStore screenStore: null

    contentWidth: width
    contentHeight: sections.height + 48
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ThemedScrollBar {}

    Column {
        id: sections
        x: (scroll.width - width) / 2
        y: 24
        width: Math.min(720, scroll.width - 48)
        spacing: 16

        Repeater {
            model: scroll.pageModel && scroll.pageModel.hasConnectedPhone ? 1 : 0
            delegate: Column {
                width: sections.width
                spacing: 16
                ConnectedHero {
                    id: connectedHero
                    width: parent.width
                    title: scroll.pageModel.connectedTitle
                    connectionText: scroll.pageModel.connectionText
                    connectionSymbol: scroll.pageModel.connectionSymbol
                    battery: scroll.pageModel.batteryChip(Bridge ? Bridge.battery : undefined)
                    form: scroll.pageModel.connectedForm
                    screenImage: scroll.screenStore ? scroll.screenStore.image : undefined
                    hasScreenImage: !!scroll.screenStore && scroll.screenStore.hasImage
                    screenRevision: scroll.screenStore ? scroll.screenStore.phoneRevision : 0
                }
                // Screenshots are decoded at the size this card draws them.
                Binding {
                    target: scroll.screenStore
                    property: "shownSize"
                    value: connectedHero.screenPixelSize
                }
                QuickActionsGrid {
                    width: parent.width
                    serial: scroll.pageModel.connectedSerial
                }
                HomeDashboard {
                    width: parent.width
                    serial: scroll.pageModel.connectedSerial
                    navigation: scroll.navigation
                }
            }
        }
        Column {
            objectName: "otherDevices"
            width: parent.width
            spacing: 8
            visible: !!scroll.pageModel && scroll.pageModel.otherDeviceCount > 0
            PlainText {
                width: parent.width
                text: qsTr("다른 기기")
                font: Theme.cardTitle15
                color: Theme.textSecondary
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Accessible.ignored: !visible
            }
            Repeater {
                model: scroll.pageModel ? scroll.pageModel.otherDevices : null
                delegate: DeviceRow {
                    required property string deviceId
                    required title
                    required form
                    required connectionText
                    required connectionSymbol
                    required badgeText
                    required badgeSymbol
                    required badgeTone
                    objectName: "deviceRow-" + deviceId
                    width: sections.width
                }
            }
        }
    }
}
