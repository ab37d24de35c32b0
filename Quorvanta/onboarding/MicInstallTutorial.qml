import QtQuick
import Quorvanta.Onboarding

// How the phone microphone is set up on Linux: the switch, the desktop's sound settings, then the
// microphone in other apps' lists.
TutorialFlow {
    id: lesson
    objectName: "micInstallTutorial"
    captions: [
        qsTr("설정에서 ‘폰을 다른 앱의 마이크로’를 켜면 설치가 시작돼요."),
        qsTr("데스크톱의 소리 설정 ‘입력’에서도 ‘Quorvanta 마이크’를 고를 수 있어요."),
        qsTr("이제 다른 앱의 마이크 목록에 ‘Quorvanta 마이크’가 떠요.")
    ]
    ctaTitle: qsTr("소리 설정에서 확인")
    onCtaTriggered: lesson.ctaProblem = SettingsShortcuts.openSoundSettings()
    note: qsTr("안 보이면 오디오 재시작이 필요할 수 있어요(드물게 로그아웃/재부팅).")
    stages: [
        Component {
            MicToggleRow {
                id: toggleRow
                objectName: "micToggleStage"
                on: true
                LessonPointer {
                    pressing: true
                    x: toggleRow.width - width - 18
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        },
        Component {
            DesktopSettingsWindow {
                objectName: "soundSettingsStage"
                title: qsTr("설정")
                pages: [{ label: qsTr("네트워크"), symbol: "wifi" }, { label: qsTr("소리"), symbol: "speaker.wave.2.fill" },
                        { label: qsTr("전원"), symbol: "battery.75percent" }]
                page: qsTr("소리")
                group: qsTr("입력")
                rowLabel: qsTr("입력 장치")
                choice: "Quorvanta 마이크"
            }
        },
        Component {
            DeviceMenu {
                id: micList
                objectName: "micListStage"
                heading: qsTr("마이크")
                selected: "Quorvanta 마이크"
                LessonPointer {
                    pressing: true
                    x: micList.width - width - 30
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: 14
                }
            }
        }
    ]
}
