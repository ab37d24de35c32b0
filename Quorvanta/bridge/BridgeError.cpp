#include "bridge/BridgeError.h"

#include <QCoreApplication>

QString BridgeError::description() const
{
    switch (m_kind) {
    case Kind::disconnected:
        return QCoreApplication::translate("BridgeError", "브리지에 연결되어 있지 않습니다.");
    case Kind::timeout:
        return QCoreApplication::translate("BridgeError", "응답 시간이 초과되었습니다.");
    case Kind::socket:
    case Kind::adb:
        return m_message;
    }
    return m_message;
}
