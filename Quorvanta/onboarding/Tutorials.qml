pragma Singleton
import QtQuick

// The lessons, in the hub's order; a tutorial's id is its raw value.
QtObject {
    readonly property var all: [
        { id: "connect", title: qsTr("휴대폰 연결하기"), symbol: "iphone.gen3.radiowaves.left.and.right",
          subtitle: qsTr("개발자 옵션 → 무선 디버깅 → QR 코드로 한 번에 연결해요.") },
        { id: "cameraExtension", title: qsTr("폰을 웹캠으로 켜기"), symbol: "web.camera",
          subtitle: qsTr("‘웹캠·마이크로 사용’을 누르고 화상 통화 앱의 카메라 목록에서 ‘Quorvanta 카메라’를 고르면 돼요.") },
        { id: "micDriver", title: qsTr("폰을 마이크로 켜기"), symbol: "mic.badge.plus",
          subtitle: qsTr("스위치 한 번이면 ‘Quorvanta 마이크’가 다른 앱과 소리 설정의 마이크 목록에 떠요.") }
    ]

    // The tutorial with this raw value, or null.
    function fromRawValue(rawValue: string): var {
        return all.find(tutorial => tutorial.id === rawValue) ?? null
    }
}
