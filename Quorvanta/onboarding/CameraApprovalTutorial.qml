import QtQuick
import Quorvanta.Onboarding

// How the phone camera reaches another app on Linux: start it on the webcam screen, open the video
// app's camera setting, pick "Quorvanta 카메라" there.
TutorialFlow {
    id: lesson
    objectName: "cameraApprovalTutorial"
    captions: [
        qsTr("‘웹캠·마이크로 사용’을 누르면 폰 카메라가 ‘Quorvanta 카메라’로 켜져요."),
        qsTr("화상 통화 앱의 설정에서 ‘비디오’를 열고 카메라 목록을 누르세요."),
        qsTr("목록에서 ‘Quorvanta 카메라’를 고르면 끝이에요.")
    ]
    ctaTitle: qsTr("카메라 설정 열기")
    onCtaTriggered: lesson.ctaProblem = SettingsShortcuts.openExtensionSettings()
    note: qsTr("목록에 없으면 그 앱을 다시 시작하세요. 데스크톱 설정에서 카메라 접근이 꺼져 있으면 켜 주세요.")
    stages: [
        Component { WebcamStartCard { objectName: "webcamStartStage" } },
        Component {
            DesktopSettingsWindow {
                objectName: "videoSettingsStage"
                title: qsTr("설정")
                pages: [{ label: qsTr("오디오"), symbol: "speaker.wave.2.fill" }, { label: qsTr("비디오"), symbol: "web.camera" },
                        { label: qsTr("알림"), symbol: "bell.fill" }]
                page: qsTr("비디오")
                group: qsTr("비디오")
                rowLabel: qsTr("카메라")
                choice: qsTr("내장 카메라")
            }
        },
        Component {
            DeviceMenu {
                id: cameraList
                objectName: "cameraListStage"
                heading: qsTr("카메라")
                selected: "Quorvanta 카메라"
                others: [qsTr("내장 카메라"), qsTr("USB 웹캠")]
                LessonPointer {
                    pressing: true
                    x: cameraList.width - width - 30
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: 14
                }
            }
        }
    ]
}
