#include "support/ScriptedClipboard.h"

#include "clipboard/Pasteboard.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// What other programs paste ("" when nothing), and whether it is a secret.
struct Reading
{
    QString text;
    bool secret = false;
    bool operator==(const Reading &) const = default;
};

void PrintTo(const Reading &reading, std::ostream *out)
{
    *out << '"' << reading.text.toStdString() << '"' << (reading.secret ? " (secret)" : "");
}

// One of the compositor's events around a write of ours, and what the clipboard then reads as
// every program pastes it; unchecked until the write is answered.
struct Step
{
    const char *event;
    std::optional<Reading> reads;
};

const Reading earlierCode{QStringLiteral("121212"), true};
const Reading nothing{};
const Reading otherText{QStringLiteral("DESKTOP-E")};
const Reading newerText{QStringLiteral("newer copy")};
const Reading newCode{QStringLiteral("343434"), true};

class PasteboardTest : public ::testing::Test
{
protected:
    // A fresh clipboard for each case; a case plays its compositor.
    void startWith(const std::function<void()> &before)
    {
        clipboard = new ScriptedClipboard;
        pasteboard.emplace(std::unique_ptr<ClipboardBackend>(clipboard), CopiedSecrets(secrets.path()));
        before();
    }

    Reading reading() const { return {pasteboard->plainText().value_or(QString()), pasteboard->holdsSecret()}; }

    void play(const QString &event)
    {
        if (event == QLatin1String("refused") || event == QLatin1String("taken"))
            ASSERT_TRUE(clipboard->answer(event == QLatin1String("taken")));
        else if (event == QLatin1String("gone"))
            clipboard->announceNothing();
        else if (event == QLatin1String("its copy"))
            clipboard->announceText(earlierCode.text);
        else if (event == QLatin1String("again"))
            clipboard->announceAgain();
        else
            clipboard->announceText(newerText.text);
    }

    QTemporaryDir secrets;
    ScriptedClipboard *clipboard = nullptr;
    std::optional<Pasteboard> pasteboard;
};

// Whatever order the compositor's events come in around a write, the clipboard then reads what
// other programs paste, and counts a change only when that changed.
TEST_F(PasteboardTest, AfterAWriteItReadsWhatOtherProgramsPasteInEveryOrderOfTheCompositorsEvents)
{
    const std::function<void()> ourEarlierCode = [&] {
        pasteboard->setSensitiveText(earlierCode.text);
        clipboard->answer(true);
    };
    const std::function<void()> anotherProgramsText = [&] { clipboard->announceText(otherText.text); };
    const struct
    {
        const char *name;
        std::function<void()> before;
        QList<Step> steps;
        bool counted;
    } cases[] = {
        // Our earlier code was on the clipboard. Qt lets its source go for the new write, and the
        // compositor's clipboard manager offers a copy of it instead, without the mark.
        {"its copy announced before the answer", ourEarlierCode, {{"gone", {}}, {"its copy", {}}, {"refused", earlierCode}}, false},
        {"only its copy announced, before the answer", ourEarlierCode, {{"its copy", {}}, {"refused", earlierCode}}, false},
        {"its copy announced after the take-back",
         ourEarlierCode,
         {{"refused", nothing}, {"gone", nothing}, {"its copy", earlierCode}},
         true},
        // Nothing announced is nothing known: Qt also forgets the clipboard when the focus leaves.
        {"gone before the answer, its copy after",
         ourEarlierCode,
         {{"gone", {}}, {"refused", earlierCode}, {"its copy", earlierCode}},
         false},
        {"its copy after, and no word that the code went", ourEarlierCode, {{"refused", nothing}, {"its copy", earlierCode}}, true},
        // Another program's text was on the clipboard.
        {"another program's text stays", anotherProgramsText, {{"refused", otherText}}, false},
        {"announced again before the answer", anotherProgramsText, {{"again", {}}, {"refused", otherText}}, false},
        {"announced again after the answer", anotherProgramsText, {{"refused", otherText}, {"again", otherText}}, false},
        {"a newer copy before the answer", anotherProgramsText, {{"newer copy", {}}, {"refused", newerText}}, true},
        {"a newer copy after the answer", anotherProgramsText, {{"refused", otherText}, {"newer copy", newerText}}, true},
        {"taken, and announced again", anotherProgramsText, {{"again", {}}, {"taken", newCode}, {"again", newCode}}, true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        startWith(test.before);
        const Reading before = reading();
        const int changeCount = pasteboard->changeCount();
        QSignalSpy changed(&*pasteboard, &Pasteboard::changed);

        pasteboard->setSensitiveText(newCode.text);
        for (const Step &step : test.steps) {
            play(QString::fromLatin1(step.event));
            // Until the compositor answers, the clipboard reads as it did before the write.
            EXPECT_EQ(reading(), step.reads.value_or(before)) << "after " << step.event;
        }
        EXPECT_EQ(pasteboard->changeCount() != changeCount, test.counted);
        EXPECT_EQ(changed.count(), pasteboard->changeCount() - changeCount);

        // Read once per announcement: once another program has the focus, it reads the same.
        const Reading last = reading();
        clipboard->announcementGoesStale();
        EXPECT_EQ(reading(), last);
    }
}

// The toolkit may show no window focused while the compositor gave one of ours the keyboard: the
// compositor's word lets writes go, and a code waiting to be copied goes when the keyboard comes.
TEST_F(PasteboardTest, TheCompositorGivingUsTheKeyboardCountsAsFocusWhateverTheToolkitShows)
{
    startWith([] {});
    pasteboard->setWriteNeedsFocus(true);
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
    EXPECT_FALSE(pasteboard->canWrite());
    QSignalSpy landed(&*pasteboard, &Pasteboard::pendingSecretLanded);
    auto waiting = pasteboard->setSensitiveTextWhenPossible(newCode.text);
    EXPECT_FALSE(QCoro::waitFor(std::move(waiting)));
    EXPECT_EQ(clipboard->waitingWrites(), 0);

    clipboard->keyboardMoves(true);
    EXPECT_TRUE(pasteboard->canWrite());
    ASSERT_TRUE(clipboard->answer(true));
    ASSERT_TRUE(landed.wait(1000) || landed.count() == 1);
    EXPECT_EQ(reading(), newCode);

    clipboard->keyboardMoves(false);
    EXPECT_FALSE(pasteboard->canWrite());
}

} // namespace

namespace {

// The phone reports one copy on each of its sessions: the reports after the first, whether they
// come while its write waits for the compositor or once it landed, write nothing and get its
// answer. The same text copied again after the desktop changed is a new copy.
TEST_F(PasteboardTest, APhoneTextReportedByEverySessionIsWrittenOnce)
{
    startWith([] {});
    auto first = pasteboard->setPhoneText(QStringLiteral("PHONE-1"));
    auto whileWaiting = pasteboard->setPhoneText(QStringLiteral("PHONE-1"));
    EXPECT_EQ(clipboard->waitingWrites(), 1);
    ASSERT_TRUE(clipboard->answer(true));
    EXPECT_TRUE(QCoro::waitFor(std::move(first)));
    EXPECT_TRUE(QCoro::waitFor(std::move(whileWaiting)));
    const int change = pasteboard->changeCount();
    EXPECT_EQ(pasteboard->phoneTextChange(), change);

    auto onceLanded = pasteboard->setPhoneText(QStringLiteral("PHONE-1"));
    EXPECT_EQ(clipboard->waitingWrites(), 0);
    EXPECT_TRUE(QCoro::waitFor(std::move(onceLanded)));
    EXPECT_EQ(pasteboard->changeCount(), change);

    clipboard->announceText(otherText.text);
    EXPECT_EQ(pasteboard->phoneTextChange(), change);
    auto copiedAgain = pasteboard->setPhoneText(QStringLiteral("PHONE-1"));
    EXPECT_EQ(clipboard->waitingWrites(), 1);
    ASSERT_TRUE(clipboard->answer(false));
    EXPECT_FALSE(QCoro::waitFor(std::move(copiedAgain)));
    EXPECT_EQ(pasteboard->plainText(), otherText.text);
}

} // namespace
