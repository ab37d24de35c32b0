import QtQuick
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Home

// What the phone plays, with previous, play/pause and next. While a window shows it, it asks the
// phone for its media state every two seconds (also while the bridge gate shows its own screens).
Rectangle {
    id: view

    property QtObject deviceManager: null
    property alias poller: nowPlayingPoller

    readonly property var nowPlaying: Bridge.nowPlaying
    readonly property bool hasTrack: !!nowPlaying && nowPlaying.hasTrack === true

    color: Theme.appBackground

    NowPlayingPoller {
        id: nowPlayingPoller
        objectName: "nowPlayingPoller"
        bridge: Bridge
        active: onScreen.shown
    }
    OnScreen {
        id: onScreen
    }

    PageHeader {
        id: heading
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("미디어")
    }

    BridgeGate {
        id: gate
        anchors.fill: content
        deviceManager: view.deviceManager
    }

    Item {
        id: content
        anchors.fill: parent
        anchors.topMargin: heading.height
        visible: gate.shown === "content"

        EmptyStateView {
            objectName: "mediaEmptyState"
            anchors.fill: parent
            visible: !view.hasTrack
            symbol: "music.note"
            title: qsTr("재생 중인 미디어가 없어요")
            message: qsTr("휴대폰에서 음악이나 영상을 재생하면 여기에서 바로 제어할 수 있어요.")
        }
        MediaPlayerPanel {
            objectName: "mediaPlayer"
            anchors.fill: parent
            visible: view.hasTrack
            nowPlaying: view.hasTrack ? view.nowPlaying : ({})
            onCommand: action => nowPlayingPoller.send(action)
        }
    }
}
