pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Onboarding

// A device lesson's pager: caption, the mock screen of the step, dots (or "이전"/"다음" when motion
// is reduced), the call-to-action button and a note. It plays itself step after step.
Item {
    id: flow
    objectName: "tutorialFlow"

    property int step: 0
    property int total: 3
    property bool reduceMotion: ReduceMotion.enabled
    property var captions: []
    property string ctaTitle
    // Why the button's action did not happen; shown under the button.
    property string ctaProblem
    property string note
    // One mock screen per step; steps past the last use the last.
    property list<Component> stages
    readonly property string caption: captions.length > 0 ? captions[Math.min(step, captions.length - 1)] : ""
    readonly property int firstStepDelay: 2200
    readonly property int laterStepDelay: 2600

    // The call-to-action button: runs the lesson's action, nothing else.
    signal ctaTriggered()

    function advance() {
        step = (step + 1) % total
        captionFade.restart()
    }
    // The wait for the step shown when it starts: longer on every step but the first.
    function armPlaying() {
        playing.interval = step === 0 ? firstStepDelay : laterStepDelay
        playing.restart()
    }

    // A wait cut short by reduce motion still advances once, then playing stops.
    onReduceMotionChanged: {
        if (!reduceMotion) {
            armPlaying()
        } else if (playing.running) {
            playing.stop()
            advance()
        }
    }
    Component.onCompleted: {
        if (!reduceMotion)
            armPlaying()
    }

    Timer {
        id: playing
        objectName: "playing"
        onTriggered: {
            flow.advance()
            if (!flow.reduceMotion)
                flow.armPlaying()
        }
    }

    // The least height that shows every part: the room around them shrinks first.
    implicitHeight: steps.implicitHeight + 32

    ColumnLayout {
        id: steps
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Item { Layout.fillHeight: true; Layout.minimumHeight: 4 }

        WrappedText {
            id: captionText
            objectName: "caption"
            Layout.fillWidth: true
            Layout.preferredHeight: 42
            plain: flow.caption
            font: Theme.headline15
            color: Theme.textPrimary
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            NumberAnimation {
                id: captionFade
                target: captionText
                property: "opacity"
                from: 0
                to: 1
                duration: 350
                easing.type: Easing.InOutQuad
            }
        }

        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 400
            Layout.preferredHeight: 250
            Loader {
                id: stageLoader
                objectName: "stage"
                anchors.centerIn: parent
                sourceComponent: flow.stages.length > 0 ? flow.stages[Math.min(flow.step, flow.stages.length - 1)] : null
                onLoaded: stageFade.restart()
                SpringNumberAnimation {
                    id: stageFade
                    target: stageLoader
                    property: "opacity"
                    from: 0
                    to: 1
                    spring: Theme.gentleSpring
                }
            }
        }

        Row {
            objectName: "stepButtons"
            Layout.alignment: Qt.AlignHCenter
            visible: flow.reduceMotion
            spacing: 12
            SecondaryButton {
                objectName: "flowBack"
                text: qsTr("이전")
                enabled: flow.step > 0
                Accessible.name: text
                Accessible.ignored: !visible
                onClicked: flow.step = Math.max(flow.step - 1, 0)
            }
            ProminentButton {
                objectName: "flowNext"
                text: qsTr("다음")
                enabled: flow.step < flow.total - 1
                Accessible.name: text
                Accessible.ignored: !visible
                onClicked: flow.step = Math.min(flow.step + 1, flow.total - 1)
            }
        }
        Row {
            objectName: "stepDots"
            Layout.alignment: Qt.AlignHCenter
            visible: !flow.reduceMotion
            spacing: 6
            Repeater {
                model: flow.total
                Rectangle {
                    required property int index
                    objectName: "stepDot" + index
                    width: index === flow.step ? 18 : 6
                    height: 6
                    radius: 3
                    color: index === flow.step
                           ? Theme.brandAccent
                           : Qt.rgba(Theme.textTertiary.r, Theme.textTertiary.g, Theme.textTertiary.b,
                                     Theme.textTertiary.a * 0.3)
                    Behavior on width { SpringNumberAnimation { spring: Theme.navigationSpring } }
                    Behavior on color { ColorAnimation { duration: Theme.navigationSpring.duration } }
                }
            }
        }

        Item { Layout.fillHeight: true }

        Button {
            id: ctaButton
            objectName: "ctaButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.maximumWidth: 280
            text: flow.ctaTitle
            font: Theme.font(14, Font.Medium)
            topPadding: 10
            bottomPadding: 10
            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: flow.ctaTriggered()
            contentItem: RowLayout {
                spacing: 6
                Item { Layout.fillWidth: true }
                PlainText { text: ctaButton.text; font: ctaButton.font; color: Theme.onAccent }
                SymbolIcon { symbol: "arrow.up.forward.app"; pointSize: 14; color: Theme.onAccent }
                Item { Layout.fillWidth: true }
            }
            background: Rectangle {
                radius: 8
                color: ctaButton.down ? Theme.accentFillPressed : Theme.accentFill
            }
        }

        WrappedText {
            objectName: "ctaProblem"
            Layout.fillWidth: true
            visible: flow.ctaProblem !== ""
            plain: flow.ctaProblem
            font: Theme.footnote11
            color: Theme.dangerText
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
        }

        WrappedText {
            objectName: "note"
            Layout.fillWidth: true
            plain: flow.note
            font: Theme.footnote11
            color: Theme.textTertiary
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
        }

        Item { Layout.fillHeight: true; Layout.minimumHeight: 4 }
    }
}
