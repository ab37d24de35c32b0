/*
 * Drives the clipboard history through the real application clipboard and checks which copies it
 * keeps, in what order and under which titles. Most tests change the clipboard and then ask the
 * history to look at once, so the outcome does not depend on timing. The start test and the
 * settings test run the history's own watching instead, and the former has to wait for it. The
 * clipboard is shared by the whole process, while the settings live in a temporary folder made
 * anew for each test. The title rules are checked on plain strings, without a clipboard.
 */
#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardHistoryTitle.h"
#include "clipboard/Pasteboard.h"
#include "platform/UserDefaults.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <variant>

namespace {

class ClipboardHistoryTest : public ::testing::Test
{
protected:
    // The body runs after the members below are built, so the history already exists when this
    // text arrives. No look follows it, so the text enters no list by itself, and it replaces
    // whatever an earlier test left on the shared clipboard.
    ClipboardHistoryTest() { pasteboard.setPlainText(QStringLiteral("already there")); }

    // The clipboard changes, then the history looks.
    void copy(const QString &text)
    {
        pasteboard.setPlainText(text);
        // The look is taken by hand, so tests using this helper need neither start() nor a wait.
        history.recordChange();
    }

    QStringList texts() const
    {
        QStringList list;
        for (const auto &entry : history.entries())
            list << entry.text;
        return list;
    }

    // The order of these members matters: the settings need the folder's path, and the history
    // needs both settings and pasteboard. They are destroyed in reverse, so the history goes first
    // and the folder last.
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    Pasteboard &pasteboard = Pasteboard::general();
    ClipboardHistory history{defaults, pasteboard};
};

// Carries no data, because the loop below paints the picture itself.
struct Image
{
};
struct Secret
{
    QString text;
};
// Text another program put on the clipboard without a mark: a clipboard manager re-offering ours.
struct Unmarked
{
    QString text;
};
// The same, of a code the last run of the program copied.
struct UnmarkedFromTheLastRun
{
    QString text;
};
using Copy = std::variant<QString, Image, Secret, Unmarked, UnmarkedFromTheLastRun>;

TEST_F(ClipboardHistoryTest, RecordsNewTextsNewestFirstWithoutDuplicates)
{
    const struct {
        const char *name;
        QList<Copy> copies;
        // The complete list after the last copy, newest first.
        QStringList expected;
    } cases[] = {
        {"a repeat is one entry", {QStringLiteral("a"), QStringLiteral("a")}, {"a"}},
        {"a text copied again moves to the front", {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}, {"A", "B"}},
        {"case and inner spaces count", {QStringLiteral("a b"), QStringLiteral("A b"), QStringLiteral("a  b")}, {"a  b", "A b", "a b"}},
        {"trimmed at both ends", {QStringLiteral("  x\n"), QStringLiteral("\t y z \r\n")}, {"y z", "x"}},
        {"blank texts are skipped", {QStringLiteral("   "), QStringLiteral("\n\n"), QStringLiteral("kept")}, {"kept"}},
        {"an image is skipped, the next text is not", {Image{}, QStringLiteral("after image")}, {"after image"}},
        {"a secret is never kept", {Secret{QStringLiteral("123456")}, QStringLiteral("plain")}, {"plain"}},
        {"our secret re-offered without its mark is still one",
         {Secret{QStringLiteral("550173")}, Unmarked{QStringLiteral("550173")}, Unmarked{QStringLiteral("other")}},
         {"other"}},
        {"so is the last run's", {UnmarkedFromTheLastRun{QStringLiteral("828282")}, Unmarked{QStringLiteral("next")}}, {"next"}},
    };
    for (const auto &test : cases) {
        // All rows share one history, so without this the entries of the previous row would show
        // up in the next one's result.
        history.clear();
        for (const Copy &copied : test.copies) {
            if (const auto *text = std::get_if<QString>(&copied)) {
                pasteboard.setPlainText(*text);
            } else if (const auto *secret = std::get_if<Secret>(&copied)) {
                pasteboard.setSensitiveText(secret->text);
            } else if (const auto *unmarked = std::get_if<Unmarked>(&copied)) {
                // Goes straight to Qt's clipboard, past the pasteboard, so the text arrives with
                // no mark of ours.
                QGuiApplication::clipboard()->setText(unmarked->text);
            } else if (const auto *lastRuns = std::get_if<UnmarkedFromTheLastRun>(&copied)) {
                // A temporary object does the remembering and is gone after this statement. The
                // history can recognise the code only through what was stored outside that object,
                // as it would after a restart.
                CopiedSecrets().remember(lastRuns->text);
                QGuiApplication::clipboard()->setText(lastRuns->text);
            } else {
                // A new QImage has uninitialised pixels, hence the fill.
                QImage image(4, 4, QImage::Format_RGB32);
                image.fill(Qt::red);
                pasteboard.setImage(image);
            }
            // One look per copy: a single look after the loop would find only the last one.
            history.recordChange();
        }
        EXPECT_EQ(texts(), test.expected) << test.name;
    }
}

TEST_F(ClipboardHistoryTest, ARepeatKeepsTheEntryAndItsDateAndAReturnGetsANewOne)
{
    copy(QStringLiteral("A"));
    // A copy, not a reference, since the list changes below.
    const ClipboardHistoryEntry first = history.entries().first();
    // Lets the clock move on. Within the same millisecond a wrongly renewed date would look
    // unchanged, and the strict date comparison at the end could fail.
    QTest::qWait(5);
    copy(QStringLiteral("A"));
    EXPECT_EQ(history.entries(), QList<ClipboardHistoryEntry>{first});

    copy(QStringLiteral("B"));
    copy(QStringLiteral("A"));
    ASSERT_EQ(texts(), QStringList({"A", "B"}));
    EXPECT_NE(history.entries().first().id, first.id);
    EXPECT_GT(history.entries().first().date, first.date);
}

TEST_F(ClipboardHistoryTest, KeepsTheNewestTwenty)
{
    // One copy more than fits: "text 1" drops out, and "text 21" down to "text 2" are the twenty
    // that stay.
    for (int number = 1; number <= 21; ++number)
        copy(QStringLiteral("text %1").arg(number));
    ASSERT_EQ(history.entries().size(), ClipboardHistory::maxEntries);
    EXPECT_EQ(history.entries().first().text, QStringLiteral("text 21"));
    EXPECT_EQ(history.entries().last().text, QStringLiteral("text 2"));
}

TEST_F(ClipboardHistoryTest, CopyingAnEntryBackNeitherMovesNorRedatesIt)
{
    copy(QStringLiteral("older"));
    copy(QStringLiteral("newer"));
    const auto before = history.entries();
    // Created after the two copies above, so it counts only signals caused by copying the entry
    // back.
    QSignalSpy changes(&history, &ClipboardHistory::entriesChanged);

    history.copy(before.last().id.toString(QUuid::WithoutBraces));
    // The clipboard now holds a text that differs from the newest entry, so an ordinary look would
    // move "older" to the front.
    history.recordChange();
    EXPECT_EQ(pasteboard.plainText(), QStringLiteral("older"));
    EXPECT_EQ(history.entries(), before);
    EXPECT_EQ(changes.count(), 0);

    // The next copy of another program is recorded as usual.
    copy(QStringLiteral("other"));
    EXPECT_EQ(texts(), QStringList({"other", "newer", "older"}));
}

TEST_F(ClipboardHistoryTest, ClearEmptiesTheListAndItsRows)
{
    copy(QStringLiteral("one"));
    copy(QStringLiteral("two\nlines"));
    EXPECT_EQ(history.entryModel()->rowCount(), 2);
    EXPECT_EQ(history.entryModel()->get(0).value(QStringLiteral("title")), QStringLiteral("two lines"));
    history.clear();
    EXPECT_TRUE(history.entries().isEmpty());
    EXPECT_EQ(history.entryModel()->rowCount(), 0);
}

TEST_F(ClipboardHistoryTest, StartIgnoresWhatIsThereAndThenWatches)
{
    pasteboard.setPlainText(QStringLiteral("before start"));
    history.start();
    // A second start must neither stop the watching nor record the text already there.
    history.start();
    EXPECT_TRUE(history.isRunning());
    // Nothing signals that a text was ignored, so the test gives the watcher time to record it
    // wrongly.
    QTest::qWait(100);
    EXPECT_TRUE(history.entries().isEmpty());

    pasteboard.setPlainText(QStringLiteral("after start"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !history.entries().isEmpty(); }, 2000));
    EXPECT_EQ(texts(), QStringList({"after start"}));

    // Putting an older entry back on the clipboard does not record it again.
    pasteboard.setPlainText(QStringLiteral("later"));
    // The wait must come before the copy below, which would otherwise replace "later" before the
    // watcher had seen it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return history.entries().size() == 2; }, 2000));
    history.copy(history.entries().last());
    QTest::qWait(100);
    EXPECT_EQ(texts(), QStringList({"later", "after start"}));
}

TEST_F(ClipboardHistoryTest, TheSettingSwitchesItOffOnlyWithFalse)
{
    const struct {
        QJsonValue stored;
        bool enabled;
    } cases[] = {
        {QJsonValue(QJsonValue::Undefined), true},
        {true, true},
        {QStringLiteral("false"), true},
        {0, true},
        {false, false},
    };
    for (const auto &test : cases) {
        // Undefined stands for a setting that was never stored, so the key is removed rather than
        // written.
        if (test.stored.isUndefined())
            defaults.remove(QStringLiteral("clipboardHistory"));
        else
            defaults.set(QStringLiteral("clipboardHistory"), test.stored);
        // A new history for each row, so that one row's running state cannot carry over to the
        // next.
        ClipboardHistory fresh(defaults, pasteboard);
        fresh.start();
        EXPECT_EQ(fresh.isRunning(), test.enabled) << test.stored.toVariant().toString().toStdString();
    }
}

TEST_F(ClipboardHistoryTest, NothingOfItReachesTheSettingsFile)
{
    copy(QStringLiteral("private words"));
    // Writes out pending settings first, so the check reads what really ends up on disk.
    defaults.synchronize();
    QFile file(folder.filePath(QStringLiteral("defaults.json")));
    // A file that cannot be opened counts as empty.
    const QByteArray stored = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    EXPECT_FALSE(stored.contains("private words"));
}

TEST(ClipboardHistoryTitle, ShortensAndJoinsLinesForTheCardAndTheMenu)
{
    const QString sixty(60, QLatin1Char('a'));
    const QString forty(40, QLatin1Char('b'));
    // Three emoji of two UTF-16 units each, held together by two joiners, make 8 units. Cutting at
    // 40 units would therefore keep 5 families instead of 40.
    const QString family = QStringLiteral("👨‍👩‍👧");
    const struct {
        QString text;
        QString card;
        QString menu;
    } cases[] = {
        {QStringLiteral("two\nwords"), QStringLiteral("two words"), QStringLiteral("two words")},
        {QStringLiteral("windows\r\nline"), QStringLiteral("windows line"), QStringLiteral("windows line")},
        {sixty, sixty, sixty.left(40) + QStringLiteral("…")},
        {sixty + QLatin1Char('z'), sixty + QStringLiteral("…"), sixty.left(40) + QStringLiteral("…")},
        {forty, forty, forty},
        {forty + QLatin1Char('c'), forty + QLatin1Char('c'), forty + QStringLiteral("…")},
        {QStringLiteral("\n\t padded \t\n"), QStringLiteral("padded"), QStringLiteral("padded")},
        // A family emoji is one character however many code points it has.
        {family.repeated(41), family.repeated(41), family.repeated(40) + QStringLiteral("…")},
        {QString(39, QLatin1Char('x')) + QStringLiteral("한글"), QString(39, QLatin1Char('x')) + QStringLiteral("한글"),
         QString(39, QLatin1Char('x')) + QStringLiteral("한…")},
    };
    // The card holds 60 characters and the menu 40, and the ellipsis comes on top of that. Sixty
    // letters fit the card unchanged, while 61 become 60 plus the ellipsis. In the last row, 39
    // letters and two Korean syllables make 41 characters, so the menu drops only the final
    // syllable.
    for (const auto &test : cases) {
        EXPECT_EQ(ClipboardHistoryTitle::forCard(test.text), test.card) << test.text.toStdString();
        EXPECT_EQ(ClipboardHistoryTitle::forMenu(test.text), test.menu) << test.text.toStdString();
    }
}

} // namespace
