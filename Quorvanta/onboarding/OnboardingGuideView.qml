pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Quorvanta.Ui
import Quorvanta.Onboarding

// The sheet that shows, in three steps beside an animated mock phone, how to switch on developer
// options and wireless debugging and pair by QR code. It plays itself unless motion is reduced.
Rectangle {
    id: guide
    objectName: "onboardingGuide"

    // Only a presenter with a connect action sets this: the footer then offers "이제 연결하기".
    property bool offersConnect: false
    property bool reduceMotion: ReduceMotion.enabled
    property int scene: 0
    readonly property int sceneCount: 3
    readonly property var steps: [
        { title: qsTr("개발자 옵션 켜기"),
          detail: qsTr("설정 → 휴대전화 정보 → 소프트웨어 정보에서 ‘빌드 번호’를 7번 연속으로 누르세요.") },
        { title: qsTr("무선 디버깅 켜기"),
          detail: qsTr("설정 → 개발자 옵션 → ‘무선 디버깅’을 켜고, 현재 Wi-Fi에서 허용하세요.") },
        { title: qsTr("QR 코드로 페어링"),
          detail: qsTr("‘QR 코드로 기기 페어링’을 눌러 Quorvanta가 보여주는 QR을 스캔하면 끝입니다.") }
    ]

    function advance() { scene = (scene + 1) % sceneCount }
    function back() { scene = (scene - 1 + sceneCount) % sceneCount }
    function select(index: int) { scene = index }
    function connect() {
        dismiss()
        connectRequested()
    }

    // Closes whatever sheet shows the guide.
    signal dismiss()
    signal connectRequested()

    implicitWidth: 760
    implicitHeight: 600
    color: Theme.appBackground
    // Shown in a sheet: its corners are the sheet's.
    radius: Theme.sheetRadius

    // Steps on every 3.4 s; a step chosen by hand does not restart the interval.
    Timer {
        id: autoPlay
        objectName: "autoPlay"
        interval: 3400
        repeat: true
        running: !guide.reduceMotion && guide.visible
        onTriggered: guide.advance()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            ColumnLayout {
                spacing: 2
                PlainText {
                    text: qsTr("개발자 옵션 켜는 법")
                    font: Theme.headline15
                    color: Theme.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                PlainText {
                    text: qsTr("USB 없이 무선 연결을 쓰려면 한 번만 설정하면 됩니다.")
                    font: Theme.footnote11
                    color: Theme.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Item { Layout.fillWidth: true }
            AbstractButton {
                objectName: "guideCloseButton"
                implicitWidth: 24
                implicitHeight: 24
                contentItem: SymbolIcon { symbol: "xmark.circle.fill"; pointSize: 20; color: Theme.textTertiary }
                ToolTip.visible: hovered
                ToolTip.text: qsTr("안내 창을 닫아요")
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("닫기")
                Accessible.onPressAction: guide.dismiss()
                onClicked: guide.dismiss()
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }

        // A sheet held lower than the guide scrolls the steps; the title and the buttons stay.
        Flickable {
            id: body
            objectName: "guideBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            // The bottom margin counts only once the steps scroll: a margin alone is nothing to scroll to.
            contentHeight: stepsRow.implicitHeight + 16 > height ? stepsRow.implicitHeight + 32 : height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ThemedScrollBar {}

            RowLayout {
                id: stepsRow
                x: 24
                y: 16
                width: body.width - 48
                height: implicitHeight
                spacing: 24

                PhoneStage {
                    objectName: "phoneStage"
                    Layout.preferredWidth: 216
                    Layout.alignment: Qt.AlignTop
                    scene: guide.scene
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 12
                    Repeater {
                        model: guide.steps
                        GuideStepRow {
                            required property int index
                            required property var modelData
                            objectName: "guideStep" + index
                            number: index + 1
                            title: modelData.title
                            detail: modelData.detail
                            current: index === guide.scene
                            onClicked: guide.select(index)
                        }
                    }
                }
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.hairline }

        SheetFoot {
            Layout.fillWidth: true
            implicitHeight: footer.implicitHeight + 32

            RowLayout {
                id: footer
                anchors.fill: parent
                anchors.margins: 16
                spacing: 8

                Row {
                    objectName: "pageDots"
                    spacing: 6
                    Repeater {
                        model: guide.sceneCount
                        Rectangle {
                            required property int index
                            objectName: "pageDot" + index
                            width: index === guide.scene ? 22 : 7
                            height: 7
                            radius: 3.5
                            color: index === guide.scene ? Theme.brandAccent : Theme.hairline
                            Behavior on width { NumberAnimation { duration: 350; easing.type: Easing.InOutQuad } }
                            Behavior on color { ColorAnimation { duration: 350; easing.type: Easing.InOutQuad } }
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                SecondaryButton {
                    objectName: "guideBack"
                    visible: guide.reduceMotion
                    text: qsTr("이전")
                    Accessible.name: text
                    Accessible.ignored: !visible
                    onClicked: guide.back()
                }
                ProminentButton {
                    objectName: "guideNext"
                    visible: guide.reduceMotion
                    text: qsTr("다음")
                    Accessible.name: text
                    Accessible.ignored: !visible
                    onClicked: guide.advance()
                }
                Row {
                    objectName: "autoPlayLabel"
                    visible: !guide.reduceMotion
                    spacing: 4
                    SymbolIcon { symbol: "play.circle"; pointSize: 11; color: Theme.textTertiary }
                    PlainText {
                        text: qsTr("자동 재생 중")
                        font: Theme.footnote11
                        color: Theme.textTertiary
                    }
                }
                ProminentButton {
                    id: connectNow
                    objectName: "connectNow"
                    visible: guide.offersConnect
                    text: qsTr("이제 연결하기")
                    onClicked: guide.connect()
                    contentItem: Row {
                        spacing: 6
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "wifi"
                            pointSize: 13
                            color: Theme.onAccent
                        }
                        PlainText { text: connectNow.text; font: connectNow.font; color: Theme.onAccent }
                    }
                }
            }
        }
    }
}
