import QtQuick
import Quorvanta.Ui
import Quorvanta.Bridge
import Quorvanta.Calls

// The panel over the whole main window while the phone has a call: who, the call's state, the
// audio controls during the call, and answer/reject or hang up. Made afresh for every call.
Rectangle {
    id: overlay

    // The call as the bridge reports it: {state, number, name, incoming}.
    property var call: null
    // What the user last chose; the phone's own report wins while it has one.
    property bool chosenMuted: false
    readonly property bool muted: calls.phoneMuted !== undefined ? calls.phoneMuted : chosenMuted

    readonly property string callState: call ? call.state : ""
    readonly property bool incoming: call ? call.incoming : false
    readonly property string displayName: call ? CallPresentation.title(call.name, call.number) : ""

    function toggleMute() {
        const wanted = !overlay.muted
        overlay.chosenMuted = wanted
        calls.setMuted(wanted).then(function (applied) {
            if (!applied && overlay.chosenMuted === wanted)
                overlay.chosenMuted = !wanted
        })
    }

    width: Window.width
    height: Window.height
    color: Theme.ultraThinPanel
    Accessible.role: Accessible.Dialog
    Accessible.name: displayName + ", " + stateLine.text

    CallsController {
        id: calls
        bridge: Bridge
    }
    // Clicks never reach the window under the panel.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Column {
        anchors.centerIn: parent
        spacing: 14

        Monogram {
            anchors.horizontalCenter: parent.horizontalCenter
            name: overlay.displayName
            size: 96
            Accessible.ignored: true
        }
        PlainText {
            objectName: "callerName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: overlay.displayName
            font: Theme.title22
            color: Theme.textPrimary
        }
        PlainText {
            id: stateLine
            objectName: "callStateText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: CallPresentation.stateText(overlay.callState, overlay.incoming)
            font: Theme.body13
            color: Theme.textSecondary
        }

        Row {
            objectName: "audioControls"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            visible: overlay.callState === "active"
            CallAudioButton {
                objectName: "muteButton"
                symbol: overlay.muted ? "mic.slash.fill" : "mic.fill"
                text: qsTr("음소거")
                selected: overlay.muted
                onClicked: overlay.toggleMute()
            }
            CallAudioButton {
                objectName: "speakerButton"
                symbol: "speaker.wave.2.fill"
                text: qsTr("스피커")
                onClicked: calls.setAudioRoute("speaker")
            }
            CallAudioButton {
                objectName: "bluetoothButton"
                symbol: "headphones"
                text: qsTr("블루투스")
                onClicked: calls.setAudioRoute("bluetooth")
            }
        }

        Item { width: 1; height: 16 }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 48
            readonly property bool ringing: CallPresentation.offersAnswer(overlay.callState, overlay.incoming)
            CallControlButton {
                objectName: "rejectButton"
                visible: parent.ringing
                symbol: "phone.down.fill"
                fill: Theme.danger
                help: qsTr("전화를 거절해요")
                onClicked: calls.sendCallCommand("call.reject")
            }
            CallControlButton {
                objectName: "answerButton"
                visible: parent.ringing
                symbol: "phone.fill"
                fill: Theme.success
                help: qsTr("전화를 받아요")
                onClicked: calls.sendCallCommand("call.answer")
            }
            CallControlButton {
                objectName: "hangUpButton"
                visible: !parent.ringing
                symbol: "phone.down.fill"
                fill: Theme.danger
                help: qsTr("통화를 끊어요")
                onClicked: calls.sendCallCommand("call.hangup")
            }
        }
    }
}
