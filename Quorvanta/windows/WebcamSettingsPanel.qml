pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Quorvanta.Ui
import Quorvanta.Windows

// The webcam page's settings: each control writes its stored setting, and the page's
// controller restarts or adjusts the session as the setting asks.
ColumnLayout {
    id: panel

    required property WebcamController controller
    readonly property WebcamSettings settings: controller.settings
    signal helpRequested()

    width: 280
    spacing: 12

    // One column of labels, so the pickers line up: as wide as the widest label in this language.
    readonly property real labelColumnWidth: Math.ceil(Math.max(64, labelMetrics.advanceWidth(facingPicker.label),
        labelMetrics.advanceWidth(qualityPicker.label), labelMetrics.advanceWidth(fpsPicker.label),
        labelMetrics.advanceWidth(aspectPicker.label), labelMetrics.advanceWidth(volumeLabel.text)))
    FontMetrics {
        id: labelMetrics
        font: Theme.body13Medium
    }

    component Heading: PlainText {
        font: Theme.headline15
        color: Theme.textPrimary
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Accessible.ignored: !visible
    }
    // A labelled picker row of [label, value] options: `segmented` shows every choice side by
    // side, otherwise a pop-up list. `chosen` hands the picked option's value to the caller.
    component Choice: RowLayout {
        id: choice
        property string label
        property var value
        property var options: []
        property string help
        property bool segmented: false
        signal chosen(var option)
        readonly property int storedIndex: options.findIndex(option => option[1] == choice.value)
        Layout.fillWidth: true
        function choose(index: int) { choice.chosen(choice.options[index][1]) }
        PlainText {
            Layout.preferredWidth: panel.labelColumnWidth
            text: choice.label
            font: Theme.body13Medium
            color: Theme.textPrimary
        }
        SegmentedControl {
            objectName: choice.objectName !== "" ? choice.objectName + "Segments" : ""
            visible: choice.segmented
            Layout.fillWidth: true
            model: choice.options.map(option => option[0])
            currentIndex: choice.storedIndex
            Accessible.name: choice.label
            Accessible.description: choice.help
            onActivated: index => choice.choose(index)
        }
        ThemedComboBox {
            visible: !choice.segmented
            Layout.fillWidth: true
            model: choice.options.map(option => option[0])
            currentIndex: choice.storedIndex
            ToolTip.visible: hovered && choice.help !== ""
            ToolTip.text: choice.help
            Accessible.name: choice.label
            Accessible.description: choice.help
            onActivated: index => choice.choose(index)
        }
    }
    component Toggle: ThemedSwitch {
        property string help
        Layout.fillWidth: true
        ToolTip.visible: hovered && help !== ""
        ToolTip.text: help
        Accessible.description: help
    }

    Heading {
        text: qsTr("카메라")
    }
    Choice {
        id: facingPicker
        objectName: "facingPicker"
        label: qsTr("카메라")
        value: panel.settings.facing
        onChosen: option => panel.settings.facing = option
        segmented: true
        options: [[qsTr("전면"), "front"], [qsTr("후면"), "back"]]
    }
    Choice {
        id: qualityPicker
        objectName: "qualityPicker"
        label: qsTr("화질")
        value: panel.settings.quality
        onChosen: option => panel.settings.quality = option
        options: [[qsTr("표준 (720p)"), "720"], [qsTr("높음 (1080p)"), "1080"], [qsTr("최고 (4K)"), "2160"]]
        help: qsTr("4K는 폰 카메라가 지원할 때만 열려요. 기기에 따라 4K는 30fps만 지원해요.")
    }
    Choice {
        id: fpsPicker
        objectName: "fpsPicker"
        label: qsTr("부드러움")
        value: panel.settings.fps
        onChosen: option => panel.settings.fps = option
        options: [["30 fps", 30], ["60 fps", 60]]
    }
    Choice {
        id: aspectPicker
        objectName: "aspectPicker"
        label: qsTr("비율")
        value: panel.settings.aspect
        onChosen: option => panel.settings.aspect = option
        segmented: true
        options: [["16:9", "16:9"], ["4:3", "4:3"], ["9:16", "9:16"]]
    }
    Toggle {
        objectName: "autoOrientToggle"
        text: qsTr("자동 방향 맞춤")
        checked: panel.settings.autoOrient
        onToggled: panel.settings.autoOrient = checked
    }
    Rectangle {
        Layout.fillWidth: true
        height: 1
        color: Theme.hairline
    }
    Heading {
        text: qsTr("마이크")
    }
    RowLayout {
        objectName: "micInstallingRow"
        visible: panel.controller.micStatus === "installing"
        spacing: 8
        Spinner {
            running: parent.visible
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            Accessible.ignored: true
        }
        PlainText {
            text: qsTr("마이크 설치 중…")
            font: Theme.caption11
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !parent.visible
        }
    }
    ColumnLayout {
        objectName: "micRestartRow"
        visible: panel.controller.micStatus === "needsRestart"
        spacing: 4
        WrappedText {
            Layout.fillWidth: true
            plain: qsTr("설치됐어요. 한 번 **로그아웃/재시동**하면 ‘Quorvanta 마이크’가 다른 앱 목록에 떠요.")
            textFormat: Text.MarkdownText
            font: Theme.caption11
            color: Theme.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !parent.visible
        }
        RowLayout {
            spacing: 8
            SecondaryButton {
                text: qsTr("다시 확인")
                onClicked: panel.controller.refreshMic()
            }
            SecondaryButton {
                objectName: "openSoundSettingsButton"
                text: qsTr("소리 설정 열기")
                onClicked: soundSettingsProblem.plain = panel.controller.openSoundSettings()
            }
        }
        WrappedText {
            id: soundSettingsProblem
            objectName: "soundSettingsProblem"
            Layout.fillWidth: true
            visible: text !== ""
            font: Theme.micro10
            color: Theme.dangerText
            Accessible.role: Accessible.StaticText
            Accessible.ignored: !visible
        }
    }
    Toggle {
        objectName: "micToAppsToggle"
        visible: panel.controller.micStatus !== "installing" && panel.controller.micStatus !== "needsRestart"
        text: qsTr("폰을 다른 앱의 마이크로")
        checked: panel.settings.micToApps
        onToggled: panel.settings.micToApps = checked
        help: qsTr("켜면 ‘Quorvanta 마이크’를 설치/사용해요.")
    }
    WrappedText {
        objectName: "micFailure"
        visible: panel.controller.micStatus === "failed"
        // Wrapped within the panel: a long reason must not widen every row past its edge.
        Layout.fillWidth: true
        plain: panel.controller.micFailure
        font: Theme.micro10
        color: Theme.dangerText
        Accessible.role: Accessible.StaticText
        Accessible.ignored: !visible
    }
    RowLayout {
        objectName: "gainRow"
        Layout.fillWidth: true
        spacing: 8
        PlainText {
            id: volumeLabel
            Layout.preferredWidth: panel.labelColumnWidth
            text: qsTr("볼륨")
            font: Theme.body13Medium
            color: Theme.textPrimary
        }
        ThemedSlider {
            id: gain
            objectName: "gainSlider"
            Layout.fillWidth: true
            from: 50
            to: 400
            stepSize: 25
            snapMode: Slider.SnapAlways
            value: panel.settings.micGainPct
            ToolTip.visible: hovered
            ToolTip.text: qsTr("폰 마이크 소리가 작으면 올려요 (즉시 반영).")
            Accessible.name: qsTr("볼륨")
            Accessible.ignored: !visible
            Accessible.description: ToolTip.text
            onMoved: panel.settings.micGainPct = value
        }
        PlainText {
            objectName: "gainText"
            Layout.preferredWidth: 40
            horizontalAlignment: Text.AlignRight
            // A value written outside the app may be no number at all.
            text: Number.isFinite(panel.settings.micGainPct) ? Math.trunc(panel.settings.micGainPct) + "%" : "—"
            font: Theme.caption11
            color: Theme.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
        }
    }
    Toggle {
        objectName: "noiseCancelToggle"
        text: qsTr("노이즈 캔슬링")
        checked: panel.settings.noiseCancel
        onToggled: panel.settings.noiseCancel = checked
        help: qsTr("AI가 목소리만 남겨요 — 키보드 소리·개 짖는 소리 같은 생활 소음과 삑— 하울링을 자동으로 걸러내요.")
    }
    Rectangle {
        Layout.fillWidth: true
        height: 1
        color: Theme.hairline
    }
    Toggle {
        objectName: "sendToAppsToggle"
        visible: panel.controller.cameraStatus === "installed"
        text: qsTr("다른 앱에 송출 (카메라·마이크)")
        checked: panel.settings.sendToApps
        onToggled: panel.settings.sendToApps = checked
        help: qsTr("켜면 Zoom·Discord 등에서 ‘Quorvanta 카메라’와 ‘Quorvanta 마이크’로 보여요.")
    }
    Toggle {
        objectName: "monitorToggle"
        text: qsTr("폰 소리 듣기 (이 컴퓨터)")
        checked: panel.settings.micMonitor
        onToggled: panel.settings.micMonitor = checked
        help: qsTr("폰 마이크 소리를 이 컴퓨터 스피커로 들어요 (미리듣기·테스트용).")
    }
    WrappedText {
        objectName: "monitorWarning"
        Layout.fillWidth: true
        visible: panel.controller.micGoesToApps && panel.settings.micMonitor
        plain: qsTr("⚠️ 미리듣기+송출 동시엔 하울링이 날 수 있어요 — 노이즈 캔슬링이 잡아줘요.")
        font: Theme.micro10
        color: Theme.textTertiary
        Accessible.role: Accessible.StaticText
        Accessible.ignored: !visible
    }
    LinkButton {
        objectName: "helpLink"
        Layout.fillWidth: true
        text: qsTr("잘 안 되면 — 튜토리얼 보기")
        symbol: "questionmark.circle"
        Accessible.role: Accessible.Link
        onClicked: panel.helpRequested()
    }
}
