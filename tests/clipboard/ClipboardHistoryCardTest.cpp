/*
 * Tests the clipboard history card in a QML scene, together with the resending of an entry to the
 * phone. The fixture creates the card through an engine, tests feed the shared history, and rows
 * are then looked up in the item tree by object name. Only tests that need a phone connect the
 * bridge to the simulated companion. The history and the bridge's QML instance outlive a single
 * test, so the fixture resets them at both ends; changes in the card arrive later and are awaited.
 */
#include "BridgeTestBench.h"

#include "QuickItemSearch.h"
#include "clipboard/ClipboardHistory.h"
#include "clipboard/ClipboardResend.h"
#include "clipboard/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// The plugins are linked statically, and these imports pull in their registration, without which
// the QML import of the card's module would fail.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_ClipboardPlugin)

namespace {

using State = BridgeManager::State;

const QString serial = QStringLiteral("R58M");

class ClipboardHistoryCardTest : public ::testing::Test, public BridgeTestBench
{
protected:
    ClipboardHistoryCardTest()
    {
        // Set before the component is created, so that QML code finds this test's bridge from the
        // start.
        BridgeManager::setQmlInstance(&bridge());
        simulator.setTransports({{serial, QStringLiteral("device"), {}, {}}});
        // Entries left in the shared history would make the card visible before a test has added
        // its own.
        history.clear();
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Quorvanta.Clipboard\nClipboardHistoryCard { width: 400 }", QUrl());
        // A constructor cannot use fatal assertions, so a failed creation is only recorded here,
        // and each test asserts that card is not null before using it.
        card = qobject_cast<QQuickItem *>(component.create());
        if (card)
            card->setParentItem(window.contentItem());
        else
            ADD_FAILURE() << component.errorString().toStdString();
    }
    ~ClipboardHistoryCardTest() override
    {
        // Setting the parent item places the card in the window but does not make the window its
        // owner, so it is deleted here, while the engine and window still exist.
        delete card;
        history.clear();
        BridgeManager::setQmlInstance(nullptr);
    }

    QList<QQuickItem *> visibleRows() const
    {
        QList<QQuickItem *> rows;
        collectRows(card, rows);
        return rows;
    }

    // Walks depth first and keeps the order of childItems(); tests index the result as newest
    // first. A hidden row is left out, but its children are still searched.
    static void collectRows(QQuickItem *item, QList<QQuickItem *> &rows)
    {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QStringLiteral("historyRow") && child->isVisible())
                rows.append(child);
            collectRows(child, rows);
        }
    }

    // Emits the button's signal directly, so no mouse event, position or shown window is needed.
    static void press(QQuickItem *button) { QMetaObject::invokeMethod(button, "clicked"); }

    // The companion must be installed, have its code and be running before the bridge tries to
    // connect.
    void connectBridge()
    {
        companion.install();
        companion.setCode(QStringLiteral("ABCD2345EFGH"));
        companion.start();
        ASSERT_TRUE(connectAndWaitForRefresh([&] { bridge().connect(serial); })) << bridge().failureMessage().toStdString();
    }

    ClipboardHistory &history = ClipboardHistory::shared();
    CompanionSimulator companion{simulator, serial};
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *card = nullptr;
};

TEST_F(ClipboardHistoryCardTest, ShowsTheFiveNewestAndDisappearsWhenCleared)
{
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->isVisible());
    // Eight entries go in and five are shown, so copied 1 to copied 3 drop off the end. The line
    // break of the newest one appears as a space in its title.
    for (int number = 1; number <= 7; ++number)
        history.add(QStringLiteral("copied %1").arg(number));
    history.add(QStringLiteral("two\nlines"));
    ASSERT_TRUE(waitUntil([&] { return card->isVisible(); }));
    QStringList titles;
    for (QQuickItem *row : visibleRows())
        titles << row->property("text").toString();
    EXPECT_EQ(titles, QStringList({"two lines", "copied 7", "copied 6", "copied 5", "copied 4"}));

    press(findQuickItem(card, QStringLiteral("clearHistory")));
    EXPECT_TRUE(history.entries().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return !card->isVisible(); }));
}

TEST_F(ClipboardHistoryCardTest, ARowGoesBackToTheClipboardAndTheToastFollowsOnlyThePhonesAnswer)
{
    ASSERT_NE(card, nullptr);
    history.add(QStringLiteral("older"));
    history.add(QStringLiteral("newer"));
    ASSERT_TRUE(waitUntil([&] { return visibleRows().size() == 2; }));

    // No bridge: the clipboard takes the text, and nothing is said.
    press(visibleRows()[1]);
    EXPECT_EQ(Pasteboard::general().plainText(), QStringLiteral("older"));
    // A toast would come asynchronously, so its absence means something only after a short wait.
    QTest::qWait(100);
    EXPECT_EQ(bridge().phoneActionToast(), std::nullopt);
    // Putting an old entry back on the clipboard must not move it to the front; entries()[1] below
    // relies on that to find the older text again.
    EXPECT_EQ(history.entries().first().text, QStringLiteral("newer"));

    connectBridge();
    ClipboardResend resend(history, &bridge());
    EXPECT_TRUE(QCoro::waitFor(resend.sendEntry(history.entries()[1].id.toString(QUuid::WithoutBraces))));
    EXPECT_EQ(bridge().phoneActionToast(), QStringLiteral("클립보드를 폰으로 보냈어요"));
    QJsonObject sent;
    // Keeps the last matching frame. If none was sent, the object stays empty and the comparison
    // fails.
    for (const auto &frame : companion.receivedFrames()) {
        if (frame.value(QStringLiteral("type")).toString() == QStringLiteral("clipboard.set"))
            sent = frame.value(QStringLiteral("payload")).toObject();
    }
    EXPECT_EQ(sent, (QJsonObject{{"kind", "text"}, {"text", "older"}}));

    // The phone saying no is no success.
    companion.setState({{QStringLiteral("replies"), QJsonObject{{"clipboard.set", QJsonObject{{"ok", false}}}}}});
    EXPECT_FALSE(QCoro::waitFor(resend.sendEntry(history.entries()[0].id.toString(QUuid::WithoutBraces))));
}

// After a restart the compositor's clipboard manager still offers the last run's one-time code,
// without its mark: the card neither lists it nor sends it, even from a row that holds it.
TEST_F(ClipboardHistoryCardTest, ACodeOfTheLastRunIsNeitherListedNorSent)
{
    ASSERT_NE(card, nullptr);
    connectBridge();
    // The temporary is gone after this line, so the test relies on the code being remembered
    // outside the object. It comes before start(), as it would after a restart.
    CopiedSecrets().remember(QStringLiteral("828282"));
    history.start();
    QGuiApplication::clipboard()->setText(QStringLiteral("828282"));
    // Serves as a marker: once its row is there, the code set before it has been passed over and
    // is not merely late.
    QGuiApplication::clipboard()->setText(QStringLiteral("after the code"));
    ASSERT_TRUE(waitUntil([&] { return visibleRows().size() == 1; }));
    EXPECT_EQ(visibleRows()[0]->property("text").toString(), QStringLiteral("after the code"));

    // Adding directly puts the code into the history without going through the clipboard, so the
    // refusal has to come from the resend itself.
    history.add(QStringLiteral("828282"));
    ClipboardResend resend(history, &bridge());
    EXPECT_FALSE(QCoro::waitFor(resend.sendEntry(history.entries()[0].id.toString(QUuid::WithoutBraces))));
    for (const auto &frame : companion.receivedFrames())
        EXPECT_NE(frame.value(QStringLiteral("type")).toString(), QStringLiteral("clipboard.set"));
    EXPECT_EQ(bridge().phoneActionToast(), std::nullopt);
}

} // namespace
