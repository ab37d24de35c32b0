/*
 * Checks the lookups that turn a battery level, a kind of link and an adb state into the text and
 * symbol to display. Each check compares the whole returned value, so one wrong field is enough to
 * fail it. The expected values are written out by hand, so a new enum value is covered once a case
 * is added for it.
 */
#include "home/HomeLabels.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using HomeLabels::BatteryChip;

struct BatteryCase
{
    // No value means the level is not known yet; that case expects the half-full symbol and true
    // in the chip's last field.
    std::optional<qint64> level;
    BatteryChip chip;
};

TEST(HomeLabelsTest, BatteryChipFollowsTheLevelBands)
{
    const QString half = QStringLiteral("battery.50percent");
    // The rows sit on both sides of each band edge: 12 still gives the 0 symbol and 13 the 25 one,
    // and likewise at 37/38, 62/63 and 87/88. A negative level keeps the lowest symbol, but its
    // text is not clamped and reads -4%.
    const BatteryCase cases[] = {
        {std::nullopt, {half, QStringLiteral("배터리 확인 중"), true}},
        {-4, {QStringLiteral("battery.0percent"), QStringLiteral("-4%"), false}},
        {12, {QStringLiteral("battery.0percent"), QStringLiteral("12%"), false}},
        {13, {QStringLiteral("battery.25percent"), QStringLiteral("13%"), false}},
        {37, {QStringLiteral("battery.25percent"), QStringLiteral("37%"), false}},
        {38, {half, QStringLiteral("38%"), false}},
        {62, {half, QStringLiteral("62%"), false}},
        {63, {QStringLiteral("battery.75percent"), QStringLiteral("63%"), false}},
        {87, {QStringLiteral("battery.75percent"), QStringLiteral("87%"), false}},
        {88, {QStringLiteral("battery.100percent"), QStringLiteral("88%"), false}},
        {100, {QStringLiteral("battery.100percent"), QStringLiteral("100%"), false}},
    };
    for (const BatteryCase &c : cases) {
        // -999 marks the row without a level in failure output, as no row uses it as a level.
        SCOPED_TRACE(c.level ? *c.level : -999);
        EXPECT_EQ(HomeLabels::battery(c.level), c.chip);
    }
}

TEST(HomeLabelsTest, ConnectionLabelNamesTheKindOfLink)
{
    using Kind = PhysicalDevice::ConnectionKind;
    EXPECT_EQ(HomeLabels::connection(Kind::Usb), (HomeLabels::Label{QStringLiteral("USB"), QStringLiteral("cable.connector")}));
    EXPECT_EQ(HomeLabels::connection(Kind::Wifi), (HomeLabels::Label{QStringLiteral("Wi-Fi"), QStringLiteral("wifi")}));
    // The two escaped bytes are the UTF-8 form of the middle dot. The W after them is no hex
    // digit, so it ends the escape.
    EXPECT_EQ(HomeLabels::connection(Kind::Mixed),
              (HomeLabels::Label{QString::fromUtf8("USB\xC2\xB7Wi-Fi"), QStringLiteral("wifi")}));
}

TEST(HomeLabelsTest, EveryAdbStateHasItsBadge)
{
    using State = AdbDevice::ConnectionState;
    struct Case
    {
        State state;
        const char *text;
        const char *symbol;
        const char *tone;
    };
    const Case cases[] = {
        {State::Device, "연결됨", "checkmark.circle.fill", "success"},
        {State::Offline, "오프라인", "wifi.slash", "warning"},
        {State::Unauthorized, "인증 필요", "lock.circle.fill", "warning"},
        {State::Bootloader, "부트로더", "questionmark.circle.fill", "secondary"},
        {State::Recovery, "복구 모드", "questionmark.circle.fill", "secondary"},
        {State::Sideload, "사이드로드", "questionmark.circle.fill", "secondary"},
        {State::Host, "호스트", "questionmark.circle.fill", "secondary"},
        {State::Authorizing, "인증 중", "lock.circle.fill", "warning"},
        {State::Unknown, "알 수 없음", "questionmark.circle.fill", "secondary"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HomeLabels::badge(c.state),
                  (HomeLabels::Badge{QString::fromUtf8(c.text), QString::fromUtf8(c.symbol), QString::fromUtf8(c.tone)}));
    }
}

} // namespace
