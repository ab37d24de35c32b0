#include "QtPrinters.h"
#include "ui/ConnectionStatus.h"

#include <gtest/gtest.h>

TEST(ConnectionStatusTest, PhaseAndReadyPhonesGiveTextSymbolAndColour)
{
    using Phase = ConnectionStatus::Phase;
    using Description = ConnectionStatus::Description;
    const Description searching{"휴대폰 찾는 중…", "ellipsis.circle.fill", "textTertiary"};
    const Description failed{"연결 오류", "exclamationmark.triangle.fill", "danger"};
    const QList<std::tuple<Phase, QStringList, Description>> cases{
        {Phase::idle, {}, searching},
        {Phase::loading, {"Galaxy S24"}, searching},
        {Phase::loaded, {}, {"연결된 기기 없음", "circle.fill", "textQuaternary"}},
        {Phase::loaded, {"Galaxy S24"}, {"Galaxy S24 연결됨", "checkmark.circle.fill", "success"}},
        {Phase::loaded, {"A", "B"}, {"휴대폰 2대 연결됨", "checkmark.circle.fill", "success"}},
        {Phase::loaded, {"A", "B", "C"}, {"휴대폰 3대 연결됨", "checkmark.circle.fill", "success"}},
        {Phase::failed, {"Galaxy S24"}, failed},
        {Phase::failed, {}, failed},
    };
    for (const auto &[phase, names, expected] : cases) {
        const Description actual = ConnectionStatus::describe(phase, names);
        EXPECT_EQ(actual.text, expected.text);
        EXPECT_EQ(actual.symbol, expected.symbol);
        EXPECT_EQ(actual.colorToken, expected.colorToken);
    }
}
