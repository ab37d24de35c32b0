/*
 * Chooses the text shown for a failure: a fixed translated sentence for most kinds, the carried
 * message for socket and adb failures.
 */
#include "bridge/BridgeError.h"

#include <QCoreApplication>

QString BridgeError::description() const
{
    switch (m_kind) {
    case Kind::disconnected:
        return QCoreApplication::translate("BridgeError", "브리지에 연결되어 있지 않습니다.");
    case Kind::timeout:
        return QCoreApplication::translate("BridgeError", "응답 시간이 초과되었습니다.");
    case Kind::codeRefused:
        // Looked up in the BridgeManager context, so its translation must be filed there.
        return QCoreApplication::translate(
            "BridgeManager", "연결 코드가 만료된 것 같아요. 휴대폰의 컴패니언 앱에 표시된 연결 코드를 다시 입력해 주세요.");
    case Kind::socket:
    case Kind::adb:
        return m_message;
    }
    return m_message;
}
