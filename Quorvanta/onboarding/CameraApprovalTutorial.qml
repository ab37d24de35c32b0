import QtQuick
import Quorvanta.Onboarding

// How the phone camera is allowed once: the alert, the extensions pane, the app's switch.
TutorialFlow {
    objectName: "cameraApprovalTutorial"
    captions: [
        "‘웹캠으로 사용’을 누르면 이 안내가 떠요. ‘시스템 설정 열기’를 누르세요.",
        "‘확장 프로그램’에서 ‘카메라 확장 프로그램’ 옆 ⓘ 를 누르세요.",
        "‘Quorvanta Camera’ 스위치를 켜고 ‘완료’를 누르면 끝이에요."
    ]
    ctaTitle: "시스템 설정 열기"
    onCtaTriggered: SettingsShortcuts.openExtensionSettings()
    // On Linux the camera needs no approval: apps list it in their PipeWire camera picker.
    note: "Linux에서는 승인 없이 다른 앱의 카메라 선택(PipeWire) 목록에 ‘Quorvanta Camera’가 떠요. 그 목록에서 고르세요."
    stages: [
        Component {
            MacAlert {
                objectName: "cameraAlertStage"
                icon: "puzzlepiece.extension.fill"
                title: "‘Quorvanta’에서 새로운 카메라 확장 프로그램을 사용하려고 합니다."
                message: "‘로그인 항목 및 확장 프로그램’에서 이 확장 프로그램을 활성화할 수 있습니다."
                primary: "확인"
                secondary: "시스템 설정 열기"
            }
        },
        Component { MacExtCategoryWindow { objectName: "extensionsWindowStage" } },
        Component { MacExtSheet { objectName: "extensionSheetStage"; on: true } }
    ]
}
