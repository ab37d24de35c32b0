pragma Singleton
import QtQuick

// The lessons, in the hub's order; a tutorial's id is its raw value.
QtObject {
    readonly property var all: [
        { id: "connect", title: "휴대폰 연결하기", symbol: "iphone.gen3.radiowaves.left.and.right",
          subtitle: "개발자 옵션 → 무선 디버깅 → QR 코드로 한 번에 연결해요." },
        { id: "cameraExtension", title: "폰을 웹캠으로 켜기", symbol: "web.camera",
          subtitle: "설치를 누르면 뜨는 ‘시스템 확장 차단’ 안내를 따라 한 번만 허용하면 돼요." },
        { id: "micDriver", title: "폰을 마이크로 켜기", symbol: "mic.badge.plus",
          subtitle: "관리자 암호 한 번이면 ‘Quorvanta 마이크’가 다른 앱 마이크 목록에 떠요." }
    ]

    // The tutorial with this raw value, or null.
    function fromRawValue(rawValue: string): var {
        return all.find(tutorial => tutorial.id === rawValue) ?? null
    }
}
