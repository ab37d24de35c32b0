/*
 * Maps connection kinds, adb states and battery levels to the text, symbol name and style that the
 * home views draw. The functions keep no state.
 */
#include "home/HomeLabels.h"

#include <QCoreApplication>

namespace HomeLabels {

Label connection(PhysicalDevice::ConnectionKind kind)
{
    switch (kind) {
    case PhysicalDevice::ConnectionKind::Usb:
        return {QStringLiteral("USB"), QStringLiteral("cable.connector")};
    case PhysicalDevice::ConnectionKind::Wifi:
        return {QStringLiteral("Wi-Fi"), QStringLiteral("wifi")};
    case PhysicalDevice::ConnectionKind::Mixed:
        return {QStringLiteral("USB\u00B7Wi-Fi"), QStringLiteral("wifi")};
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // when a new kind is not handled.
    return {};
}

Badge badge(AdbDevice::ConnectionState state)
{
    using State = AdbDevice::ConnectionState;
    const QString question = QStringLiteral("questionmark.circle.fill");
    const QString lock = QStringLiteral("lock.circle.fill");
    const QString warning = QStringLiteral("warning");
    const QString secondary = QStringLiteral("secondary");
    switch (state) {
    case State::Device:
        return {QCoreApplication::translate("HomeLabels", "연결됨"), QStringLiteral("checkmark.circle.fill"), QStringLiteral("success")};
    case State::Offline:
        return {QCoreApplication::translate("HomeLabels", "오프라인"), QStringLiteral("wifi.slash"), warning};
    case State::Unauthorized:
        return {QCoreApplication::translate("HomeLabels", "인증 필요"), lock, warning};
    case State::Bootloader:
        return {QCoreApplication::translate("HomeLabels", "부트로더"), question, secondary};
    case State::Recovery:
        return {QCoreApplication::translate("HomeLabels", "복구 모드"), question, secondary};
    case State::Sideload:
        return {QCoreApplication::translate("HomeLabels", "사이드로드"), question, secondary};
    case State::Host:
        return {QCoreApplication::translate("HomeLabels", "호스트"), question, secondary};
    case State::Authorizing:
        return {QCoreApplication::translate("HomeLabels", "인증 중"), lock, warning};
    case State::Unknown:
        // Unknown shares the return after the switch with values outside the enumerators, so a
        // badge is never blank.
        break;
    }
    return {QCoreApplication::translate("HomeLabels", "알 수 없음"), question, secondary};
}

BatteryChip battery(std::optional<qint64> level)
{
    // An unknown level is not the same as 0: it gets the half-full symbol, a waiting text and the
    // dimmed flag.
    if (!level)
        return {QStringLiteral("battery.50percent"), QString::fromUtf8(QT_TRANSLATE_NOOP("Localizable", "배터리 확인 중")), true};
    const qint64 value = *level;
    // Picks the quarter nearest to the level, with the steps at the midpoints 12.5, 37.5, 62.5 and
    // 87.5. So 12 gives 0percent, 13 and 37 give 25percent, 38 and 62 give 50percent, 63 and 87
    // give 75percent, and 88 gives 100percent.
    const QString symbol = value < 13    ? QStringLiteral("battery.0percent")
                           : value <= 37 ? QStringLiteral("battery.25percent")
                           : value < 63  ? QStringLiteral("battery.50percent")
                           : value < 88  ? QStringLiteral("battery.75percent")
                                         : QStringLiteral("battery.100percent");
    // The number is shown as it came, not clamped: 120 would read "120%" beside the full symbol.
    return {symbol, QString::number(value) + QLatin1Char('%'), false};
}

} // namespace HomeLabels
