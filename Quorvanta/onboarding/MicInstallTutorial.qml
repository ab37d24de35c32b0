import QtQuick
import Quorvanta.Onboarding

// How the phone microphone is installed: the switch, the administrator password, then the
// microphone in other apps' lists.
TutorialFlow {
    objectName: "micInstallTutorial"
    captions: [
        "설정에서 ‘폰을 다른 앱의 마이크로’를 켜면 설치가 시작돼요.",
        "한 번만 관리자 암호(또는 Touch ID)를 물어봐요. 확인하세요.",
        "이제 다른 앱의 마이크 목록에 ‘Quorvanta 마이크’가 떠요."
    ]
    ctaTitle: "소리 설정에서 확인"
    onCtaTriggered: SettingsShortcuts.openSoundSettings()
    note: "안 보이면 오디오 재시작이 필요할 수 있어요(드물게 로그아웃/재부팅)."
    stages: [
        Component {
            MicToggleRow {
                id: toggleRow
                objectName: "micToggleStage"
                on: true
                MacCursor {
                    pressing: true
                    x: toggleRow.width - width - 18
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        },
        Component {
            MacAuthDialog {
                objectName: "authDialogStage"
                appName: "Quorvanta"
                user: SettingsShortcuts.loginName()
            }
        },
        Component {
            MacMicList {
                id: micList
                objectName: "micListStage"
                selected: "Quorvanta 마이크"
                MacCursor {
                    pressing: true
                    x: micList.width - width - 30
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: 14
                }
            }
        }
    ]
}
