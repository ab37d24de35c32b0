pragma ComponentBehavior: Bound
import QtQuick
import Quorvanta.Ui
import Quorvanta.Home

// The now-playing player: artwork, title, artist and app, and the three playback buttons.
// The buttons only send; what they show follows the phone's next report.
Item {
    id: panel

    property var nowPlaying: ({})
    readonly property bool playing: nowPlaying.playing === true
    readonly property string title: nowPlaying.title || ""
    readonly property string artist: nowPlaying.artist || ""
    readonly property string app: nowPlaying.app || ""

    signal command(string action)

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 360)
        spacing: 24

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 260
            Accessible.ignored: true

            SoftShadow {
                anchors.fill: parent
                radius: 16
                blur: 24
                offsetY: 12
                color: Qt.rgba(0, 0, 0, 0.28)
            }
            Rectangle {
                objectName: "artworkPlaceholder"
                anchors.fill: parent
                radius: 16
                visible: !artwork.valid
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(Theme.brandAccent.r, Theme.brandAccent.g, Theme.brandAccent.b, 0.7) }
                    GradientStop { position: 1; color: Theme.brandAccentDeep }
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    width: 80
                    height: 80
                    symbol: "music.note"
                    pointSize: 72
                    color: Qt.rgba(1, 1, 1, 0.85)
                }
            }
            MediaArtwork {
                id: artwork
                objectName: "artwork"
                anchors.fill: parent
                radius: 16
                visible: valid
                base64: panel.nowPlaying.art || ""
            }
        }

        Column {
            width: parent.width
            spacing: 4

            WrappedText {
                objectName: "trackTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                plain: panel.title !== "" ? panel.title : qsTr("재생 중")
                font: Theme.headline17
                color: Theme.textPrimary
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.ignored: !visible
            }
            PlainText {
                objectName: "trackArtist"
                width: parent.width
                visible: panel.artist !== ""
                horizontalAlignment: Text.AlignHCenter
                text: panel.artist
                font: Theme.headline15
                color: Theme.textSecondary
                maximumLineCount: 1
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
            }
            Item {
                width: 1
                height: 2
                visible: appLine.visible
            }
            Row {
                id: appLine
                objectName: "trackApp"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: panel.app !== ""
                spacing: 4
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    symbol: "dot.radiowaves.left.and.right"
                    pointSize: 11
                    color: Theme.textTertiary
                    Accessible.ignored: true
                }
                PlainText {
                    text: panel.app
                    font: Theme.footnote11
                    color: Theme.textTertiary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    Accessible.ignored: !visible
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            MediaControlButton {
                objectName: "previousButton"
                anchors.verticalCenter: parent.verticalCenter
                symbol: "backward.fill"
                help: qsTr("이전 곡으로 넘어가요")
                onClicked: panel.command("prev")
            }
            MediaControlButton {
                objectName: "playPauseButton"
                anchors.verticalCenter: parent.verticalCenter
                prominent: true
                symbol: panel.playing ? "pause.fill" : "play.fill"
                help: panel.playing ? qsTr("재생을 잠시 멈춰요") : qsTr("재생을 다시 시작해요")
                onClicked: panel.command("playpause")
            }
            MediaControlButton {
                objectName: "nextButton"
                anchors.verticalCenter: parent.verticalCenter
                symbol: "forward.fill"
                help: qsTr("다음 곡으로 넘어가요")
                onClicked: panel.command("next")
            }
        }
    }
}
