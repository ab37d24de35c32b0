/*
 * Shows a StatusChip fed by simulated phones and checks what it displays. A test changes the
 * simulator's transports or faults, calls poll() so that the device manager reads them, and then
 * looks up the chip's text and symbol by object name. The wrapping test adds a fake translation
 * and measures the real font to find a width at which the text would break badly.
 */
#include "FakeTranslator.h"
#include "QuickScene.h"
#include "support/DevicePoll.h"

#include "PhoneSimulator.h"
#include "adb/DeviceManager.h"

#include <QCoro/QCoroTask>
#include <QFontMetricsF>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

using Transport = PhoneSimulator::Transport;

// The lines a text of that font takes at that width, as a wrapping text item lays them out.
QStringList linesOf(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks inside a word when no word boundary fits, so a line can end up with one character.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // The width decides how much text a line takes, so it is set before the next line is created;
    // an invalid line means the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    QStringList lines;
    // The word joiners are removed after the layout, so they have already had their effect on the
    // breaks.
    for (int index = 0; index < layout.lineCount(); ++index)
        lines << text.mid(layout.lineAt(index).textStart(), layout.lineAt(index).textLength()).remove(QChar(0x2060));
    return lines;
}

class StatusChipTest : public ::testing::Test
{
protected:
    StatusChipTest()
    {
        // The first argument is the key by which transports name their phone, so several
        // transports can belong to one.
        simulator.setProperties("galaxy", {{"ro.serialno", "R58M"},
                                           {"ro.product.manufacturer", "samsung"},
                                           {"ro.product.model", "SM-S921N"},
                                           {"ro.product.marketname", "Galaxy S24"}});
        simulator.setProperties("pixel", {{"ro.serialno", "P8"},
                                          {"ro.product.manufacturer", "Google"},
                                          {"ro.product.model", "Pixel 8"}});
        // load() returns null when the document has errors, which is why the tests assert chip
        // before using it.
        chip = scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Ui\nStatusChip { width: 240 }"),
                          {{QStringLiteral("deviceManager"), QVariant::fromValue(&manager)}});
    }

    void poll() { pollDevices(manager); }
    // The text as read: the joiners that keep its last words whole are not characters.
    QString text() { return scene.find("statusText")->property("text").toString().remove(QChar(0x2060)); }
    QString symbol() { return scene.find("statusSymbol")->property("symbol").toString(); }

    // Members are destroyed in reverse order: the scene goes first, while the manager its chip
    // refers to still exists, and the simulator goes last.
    PhoneSimulator simulator;
    DeviceManager manager;
    QuickScene scene{QSize(260, 60)};
    QQuickItem *chip = nullptr;
};

} // namespace

TEST_F(StatusChipTest, FollowsTheSimulatedPhones)
{
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(text(), "휴대폰 찾는 중…");
    EXPECT_EQ(scene.evaluate("Accessible.name").toString(), "연결 상태: 휴대폰 찾는 중…");

    // An unauthorized phone is listed but does not count as connected.
    simulator.setTransports({{"R58M", "unauthorized", "galaxy", {}}});
    poll();
    EXPECT_EQ(text(), "연결된 기기 없음");
    EXPECT_EQ(symbol(), "circle.fill");

    // Two transports of the same phone count once, so the chip shows the name and not a count of
    // 2.
    simulator.setTransports({{"R58M", "device", "galaxy", {}}, {"192.168.1.5:5555", "device", "galaxy", {}}});
    poll();
    EXPECT_EQ(text(), "Samsung Galaxy S24 연결됨");
    EXPECT_EQ(symbol(), "checkmark.circle.fill");

    // The transports stay set, so this shows that the error takes precedence over phones already
    // known.
    simulator.setFault("devices", 1, "", "adb: server stopped");
    poll();
    EXPECT_EQ(text(), "연결 오류") << "even with transports of the earlier poll still listed";
    EXPECT_EQ(symbol(), "exclamationmark.triangle.fill");

    simulator.clearFaults();
    // Two different phones now, so the text switches from a name to the count.
    simulator.setTransports({{"R58M", "device", "galaxy", {}}, {"P8", "device", "pixel", {}}});
    poll();
    EXPECT_EQ(text(), "휴대폰 2대 연결됨");
}

// A phone name in a language that breaks between any two characters: the chip's second line takes
// the last words whole, never the lone last character.
TEST_F(StatusChipTest, AWrappedStateKeepsItsLastWordsWhole)
{
    const FakeTranslator japanese({{QStringLiteral("StatusChip|%1 연결됨"), QStringLiteral("%1に接続済み")}});
    ASSERT_NE(chip, nullptr);
    simulator.setTransports({{"R58M", "device", "galaxy", {}}});
    poll();
    ASSERT_EQ(text(), "Samsung Galaxy S24に接続済み");

    // Just too narrow for the last character.
    QQuickItem *statusText = scene.find("statusText");
    const QFont font = statusText->property("font").value<QFont>();
    // Chip width minus text width is the fixed space around the text. With a chip of 240, a text
    // item of 200 and 150 needed for all but the last character, the chip becomes 191 and the text
    // item 151.
    chip->setWidth(chip->width() - statusText->width() + QFontMetricsF(font).horizontalAdvance(text().chopped(1)) + 1);
    // Proves the set-up: without joiners this width does leave one character alone, so the result
    // below is due to them.
    ASSERT_EQ(linesOf(text(), font, statusText->width()).constLast(), "み") << "the width leaves the last character alone";

    // Reads the raw property, joiners included, because text() would strip what is being tested.
    const QStringList shown = linesOf(statusText->property("text").toString(), font, statusText->width());
    // If the helper and the item disagreed on the number of lines, the helper's lines would say
    // nothing about the screen.
    EXPECT_EQ(shown.size(), statusText->property("lineCount").toInt());
    EXPECT_EQ(shown, (QStringList{"Samsung Galaxy S24に", "接続済み"}));
}
