import QtQuick
import Quorvanta.Ui

// The connected phone's card: the live screen picture in a drawn phone body, the title, the line
// "컴퓨터와 연결됐어요", and chips for the kind of link and the battery level the bridge reports.
Item {
    id: hero
    objectName: "connectedHero"

    property string title
    property string connectionText
    property string connectionSymbol
    // The drawing's body shape and the live screen picture (none: the placeholder).
    property string form: "generic"
    property var screenImage: undefined
    property bool hasScreenImage: false
    // Moves on when a phone's first picture arrives (it fades in).
    property int screenRevision: 0
    // The size in device pixels that the screen picture fills.
    readonly property size screenPixelSize: preview.screenPixelSize

    // The battery chip: symbol, text, dimmed.
    property var battery: ({ symbol: "battery.50percent", text: "", dimmed: true })

    implicitHeight: column.implicitHeight + 32
    Accessible.role: Accessible.Grouping
    Accessible.name: hero.title + ", " + qsTr("컴퓨터와 연결됐어요")
    Accessible.ignored: !visible

    Rectangle {
        anchors.fill: parent
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.12) }
            GradientStop { position: 1; color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.02) }
        }
        border.width: 1
        border.color: Theme.subtleFill
    }

    Column {
        id: column
        y: 16
        width: parent.width
        spacing: 12

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: preview.width
            height: preview.height
            SoftShadow {
                anchors.fill: parent
                radius: preview.cornerRadius
                blur: 24
                offsetY: 10
                color: Qt.rgba(0, 0, 0, 0.25)
            }
            DeviceScreenHero {
                id: preview
                objectName: "screenPreview"
                height: 280
                form: hero.form
                image: hero.screenImage
                hasImage: hero.hasScreenImage
                phoneRevision: hero.screenRevision
            }
        }
        Column {
            width: parent.width
            spacing: 4
            WrappedText {
                objectName: "heroTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                plain: hero.title
                font: Theme.title22
                color: Theme.textPrimary
                Accessible.ignored: true
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 4
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "checkmark.circle.fill"
                    pointSize: 13
                    color: Theme.success
                    Accessible.ignored: true
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("컴퓨터와 연결됐어요")
                    font: Theme.body13Medium
                    color: Theme.successText
                    Accessible.ignored: true
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            InfoChip {
                objectName: "connectionChip"
                symbol: hero.connectionSymbol
                text: hero.connectionText
            }
            InfoChip {
                objectName: "batteryChip"
                symbol: hero.battery.symbol
                text: hero.battery.text
                dimmed: hero.battery.dimmed
            }
        }
    }
}
