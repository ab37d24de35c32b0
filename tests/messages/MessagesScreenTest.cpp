/*
 * Runs the messages screen in a real Quick scene against a simulated phone and checks both ends:
 * what the screen shows and which requests the phone receives. The fixture gives the companion a
 * JSON state, registers the bridge and stores for QML, and then each test connects, loads the view
 * and acts through named items or the controller. A state that the first load must see has to be
 * set before the view is shown. Answers, reloads and layout come through the event loop, so tests
 * wait on a condition or for a fixed time before they judge.
 */
#include "../bridge/BridgeTestBench.h"
#include "support/DevicePoll.h"
#include "../ui/QuickScene.h"

#include "adb/DeviceManager.h"
#include "messages/ComposeSheetModel.h"
#include "messages/MessagesController.h"
#include "messages/MmsImage.h"
#include "messages/PhotoChooser.h"
#include "messages/QuickReplyStore.h"
#include "messages/ScheduleStore.h"
#include "settings/FileChooser.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Statically linked QML modules have to be named in the executable, otherwise their plugins are
// not registered and the QML imports made by the scenes below fail to resolve.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_MessagesPlugin)

namespace {

using namespace std::chrono_literals;
using State = BridgeManager::State;

// The serial is what the bridge connects to; the second name ties the simulated transport to the
// companion that answers on it, so both places in the fixture must use the same constant.
const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
// The toast expected after a refused SMS, whether it was sent from the open thread or from the
// compose sheet.
const QString sendFailed = QStringLiteral("문자를 보내지 못했어요. 잠시 후 다시 시도해 주세요");

// Encodes a one-colour PNG in memory, so the tests need no picture files and know the exact size
// that must come back.
QByteArray pngBytes(const QSize &size, QColor colour)
{
    QImage image(size, QImage::Format_ARGB32);
    // A QImage made from a size and a format has uninitialised pixels, so it is filled before it
    // is encoded.
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Builds one message as the phone reports it. The date is milliseconds since the epoch, held as a
// double because JSON numbers are doubles; attachments are an empty array unless given, so the key
// is present either way.
QJsonObject message(const QString &id, const QString &body, double date, bool outgoing, QJsonArray attachments = {})
{
    return {{"id", id}, {"body", body}, {"date", date}, {"outgoing", outgoing}, {"attachments", attachments}};
}

// The default phone content. Tests copy it and replace single keys, and many rely on its details:
// thread 1 is named and comes first, thread 2 has no name and a line break in its snippet, thread
// 3 is an emergency alert. In thread 1, m1 is 24 hours older than m2 while m3 follows m2 by one
// second, which gives two days. The parts cover a good picture, Base64 with a line break after 40
// characters, and bytes that are no picture.
QJsonObject phoneState()
{
    const double day = 86400000.0;
    const double base = 1.7e12;
    const QString good = QString::fromLatin1(pngBytes(QSize(600, 300), Qt::blue).toBase64());
    return QJsonObject{
        {"threads", QJsonArray{
            QJsonObject{{"threadId", "1"}, {"address", "01011112222"}, {"name", "엄마"}, {"snippet", "[Web발신] 택배 도착"}, {"date", base}, {"unread", 2}},
            QJsonObject{{"threadId", "2"}, {"address", "01033334444"}, {"snippet", "내일\n봐요"}, {"date", base - day}},
            QJsonObject{{"threadId", "3"}, {"address", "#CMAS#Severe"}, {"snippet", "호우 경보"}, {"date", base - 2 * day}}}},
        {"messages", QJsonObject{
            {"1", QJsonArray{message("m1", "안녕", base - day, false), message("m2", "응", base, true),
                             message("m3", "", base + 1000, false,
                                     QJsonArray{QJsonObject{{"partId", "p-good"}, {"contentType", "image/png"}},
                                                QJsonObject{{"partId", "p-break"}, {"contentType", "image/jpeg"}},
                                                QJsonObject{{"partId", "p-text"}, {"contentType", "image/gif"}},
                                                QJsonObject{{"partId", "p-video"}, {"contentType", "video/mp4"}}})}},
            {"2", QJsonArray{message("n1", "내일 봐요", base - day, false)}},
            {"3", QJsonArray{message("c1", "호우 경보", base - 2 * day, false)}}}},
        {"parts", QJsonObject{{"p-good", good}, {"p-break", good.left(40) + "\n" + good.mid(40)},
                              {"p-text", QString::fromLatin1(QByteArray("no picture here").toBase64())}}},
        {"contacts", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "엄마"}, {"number", "01011112222"}},
                                QJsonObject{{"id", "c2"}, {"name", "아빠"}, {"number", "01055556666"}}}},
    };
}

// The fixture for all tests here. It owns the scene and the stores behind the screen, and takes
// the simulator, the folder and the bridge from the bench. The bases are constructed first, so the
// member initialisers can already use the bench's folder and simulator.
class MessagesScreenTest : public ::testing::Test, public BridgeTestBench
{
protected:
    MessagesScreenTest() : schedule(ScheduleFile(folder.filePath(QStringLiteral("scheduled.json"))))
    {
        // No test here waits for a request to time out, and on a busy machine the companion's
        // answers (a 2 MB picture part among them) take longer than the bench's one second.
        timing.requestTimeout = BridgeTiming().requestTimeout;
        // The transport and the companion have to be in place before the device poll at the end,
        // which is what makes the phone known to the device manager.
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        companion.install();
        companion.setCode(QStringLiteral("ABCD2345EFGH"));
        companion.setState(phoneState());
        companion.start();
        // The QML side reaches these objects through static instances, so they are registered
        // before a test loads its scene.
        BridgeManager::setQmlInstance(&bridge());
        ScheduleStore::setQmlInstance(&schedule);
        QuickReplyStore::setStore(&defaults);
        pollDevices(devices);
    }
    // Undoes the static registrations, which would otherwise outlive this test and point at
    // destroyed members. The choosers go first because their lambdas refer to locals of a test
    // body that has already ended. The scene is deleted while the stores, the bridge and the
    // device manager it uses are still alive.
    ~MessagesScreenTest() override
    {
        FileChooser::setSaveChoice({});
        PhotoChooser::setChoice({});
        delete scene;
        QuickReplyStore::setStore(nullptr);
        ScheduleStore::setQmlInstance(nullptr);
        BridgeManager::setQmlInstance(nullptr);
    }

    // Connects to the simulated phone and waits for the connected state. A fatal assertion leaves
    // just this helper, so the calling test runs on after a failure and reports further ones.
    void connectPhone()
    {
        bridge().ensure(serial);
        ASSERT_TRUE(waitForState(State::Connected)) << bridge().failureMessage().toStdString();
    }
    // Loads the view with the device manager as an initial property. The old scene pointer is
    // overwritten, so a test that shows the screen a second time must delete the first scene
    // itself.
    void show()
    {
        scene = new QuickScene(QSize(1100, 720));
        QQuickItem *root = scene->load("import QtQuick\nimport Quorvanta.Messages\nMessagesView { width: 1100; height: 720 }",
                                       {{"deviceManager", QVariant::fromValue(&devices)}});
        ASSERT_NE(root, nullptr);
        // The short delay sets the scale for the fixed waits below: a test that waits 300 ms has
        // left room for a reload that should not have happened.
        controller()->setReloadDelay(100ms);
    }
    // Connected, with the list filled and the first conversation loaded.
    void showConnected()
    {
        connectPhone();
        show();
        // This needs a state in which thread 1 opens first and has at least one message. Tests
        // with an empty list call connectPhone() and show() themselves, since this wait could not
        // succeed for them.
        ASSERT_TRUE(waitUntil([&] { return controller()->selectedThreadId() == "1" && controller()->thread()->count() > 0; }));
    }
    // Read from the loaded view on each call, so it needs show() first and follows a scene that
    // was replaced.
    MessagesController *controller() const
    {
        return qvariant_cast<MessagesController *>(scene->root()->property("controller"));
    }
    // Looks once, without waiting. Items that exist but are hidden are found too, which lets tests
    // check that something is not visible; a name that is not there gives null.
    QQuickItem *find(const QString &name) const { return scene->find(name, scene->window().contentItem()); }
    // Looks the item up afresh in each round, because the view may create it only after a load or
    // a click, and stops as soon as it is visible.
    QQuickItem *waitFor(const QString &name)
    {
        QQuickItem *item = nullptr;
        waitUntil([&] { return (item = find(name)) && item->isVisible(); }, 10000);
        return item;
    }
    // Finds pictures by type and in tree order. Callers that care about the position on screen
    // have to sort them by their y coordinate.
    QList<MmsImage *> pictures() const
    {
        QList<MmsImage *> found;
        for (QQuickItem *item : allItems(scene->window().contentItem())) {
            if (auto *picture = qobject_cast<MmsImage *>(item))
                found.append(picture);
        }
        return found;
    }
    // The visible separators (as "—") and bubble texts of the thread, from the top of the screen.
    QStringList shownFromTop() const
    {
        QList<QQuickItem *> shown;
        for (QQuickItem *item : allItems(scene->window().contentItem())) {
            const bool separatorOrText = item->objectName() == "dateSeparator" || item->objectName() == "bubbleBody";
            if (separatorOrText && item->isVisible())
                shown.append(item);
        }
        // The order of child items says nothing about the place of a row on screen, so the items
        // are sorted by the scene position of their top edge.
        std::sort(shown.begin(), shown.end(), [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
        QStringList texts;
        for (QQuickItem *item : shown)
            texts.append(item->objectName() == "dateSeparator" ? QStringLiteral("—") : item->property("text").toString());
        return texts;
    }
    // Walks the visual tree depth first, leaving out the starting item. It follows childItems()
    // and not QObject parents, because an item can be shown under a parent that does not own it.
    static QList<QQuickItem *> allItems(QQuickItem *under)
    {
        QList<QQuickItem *> found;
        for (QQuickItem *child : under->childItems())
            found += QList<QQuickItem *>{child} + allItems(child);
        return found;
    }
    // Emits the control's clicked signal directly, so handlers on this thread have run when it
    // returns. No pointer event is involved: the press reaches a disabled or hidden control too,
    // and tests check isEnabled() separately.
    void press(QQuickItem *item) { QMetaObject::invokeMethod(item, "clicked"); }
    // Opens the sheet by its button, waits until its content exists and returns the sheet's model,
    // or null when no sheet is found. The sheet object is looked for under the view's root first
    // and then among all objects below the window's content item, since it need not be owned by
    // the root.
    ComposeSheetModel *openComposeSheet()
    {
        press(find("newMessageButton"));
        QQuickItem *sheetItem = nullptr;
        waitUntil([&] { return (sheetItem = find("recipientSearch")) != nullptr; }, 5000);
        auto *sheet = scene->root()->findChild<QObject *>("composeSheet", Qt::FindChildrenRecursively);
        if (!sheet) {
            for (QObject *object : scene->window().contentItem()->findChildren<QObject *>()) {
                if (object->objectName() == QLatin1String("composeSheet"))
                    sheet = object;
            }
        }
        return sheet ? qvariant_cast<ComposeSheetModel *>(sheet->property("model")) : nullptr;
    }
    // Reads the bridge's own message list and not the thread model, so it runs oldest first, the
    // reverse of the model's rows.
    QStringList threadBodies() const
    {
        QStringList bodies;
        for (const SmsMessage &m : bridge().messages())
            bodies.append(m.body);
        return bodies;
    }
    // The const helpers above need the bridge, while the bench's accessor is not const. The cast
    // is valid because the fixture object itself is never const.
    BridgeManager &bridge() const { return const_cast<MessagesScreenTest *>(this)->BridgeTestBench::bridge(); }

    DeviceManager devices;
    CompanionSimulator companion{simulator, phone};
    ScheduleStore schedule;
    // Null until show() is called; deleted in the destructor, where deleting null does nothing.
    QuickScene *scene = nullptr;
};

// The toolbar works without a phone, apart from the export. The fixture has already announced a
// phone, so the transports are emptied and polled again before the view loads.
TEST_F(MessagesScreenTest, WithoutAPhoneTheToolbarStaysAndExportWaits)
{
    simulator.setTransports({});
    pollDevices(devices);
    show();
    ASSERT_TRUE(waitFor("noPhoneNotice"));
    EXPECT_TRUE(find("newMessageButton")->isEnabled());
    EXPECT_TRUE(find("scheduledButton")->isEnabled());
    EXPECT_FALSE(find("exportButton")->isEnabled());
    EXPECT_EQ(find("scheduledButton")->property("text").toString(), "예약 메시지");
    // Both messages are due tomorrow, so neither can fall due while the test runs, and the
    // button's label must count two.
    schedule.add(ScheduledMessage::make("010", std::nullopt, "a", QDateTime::currentDateTime().addDays(1)));
    schedule.add(ScheduledMessage::make("011", std::nullopt, "b", QDateTime::currentDateTime().addDays(1)));
    EXPECT_EQ(find("scheduledButton")->property("text").toString(), "예약 메시지 2건");
    // The scheduled list opens over the screen whatever the gate shows, and closes again.
    press(find("scheduledButton"));
    QQuickItem *list = waitFor("scheduledList");
    ASSERT_TRUE(list);
    QMetaObject::invokeMethod(find("closeButton"), "clicked");
    EXPECT_TRUE(waitUntil([&] { return !scene->root()->property("showScheduled").toBool(); }, 3000));
    // The phone comes: the gate connects and the panes show.
    simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
    pollDevices(devices);
    EXPECT_TRUE(waitFor("conversationList"));
    EXPECT_TRUE(waitUntil([&] { return controller()->selectedThreadId() == "1"; }));
    EXPECT_TRUE(find("exportButton")->isEnabled());
}

// Covers what opens by itself and what the search matches: the snippet as displayed, the formatted
// number and the alert's label, not the raw values from the phone.
TEST_F(MessagesScreenTest, ListOpensTheFirstThreadAndTheSearchFiltersIt)
{
    showConnected();
    QQuickItem *list = waitFor("conversationList");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->property("count").toInt(), 3);
    EXPECT_EQ(controller()->selectedThreadId(), "1");
    EXPECT_EQ(companion.receivedPayloads("sms.messages").constFirst(), (QJsonObject{{"threadId", "1"}}));
    EXPECT_EQ(find("threadTitle")->property("text").toString(), "엄마");
    EXPECT_TRUE(find("threadNumber")->isVisible());
    EXPECT_TRUE(waitFor("threadComposer"));
    // The newest message is in view.
    QQuickItem *thread = find("messageList");
    EXPECT_TRUE(waitUntil([&] { return thread->property("atYEnd").toBool(); }, 3000));
    // The list's bottom inset is there and in view below it. The list is laid out from the bottom:
    // its header is the bottom row.
    auto *inset = qvariant_cast<QQuickItem *>(thread->property("headerItem"));
    ASSERT_TRUE(inset);
    EXPECT_EQ(inset->height(), 16);
    EXPECT_LE(inset->mapToItem(thread, QPointF(0, inset->height())).y(), thread->height());

    // Each row gives a query, the number of conversations left and the item that must then be
    // visible. For example "010-3333" has to match the stored 01033334444, which holds no hyphen,
    // so the formatted number is what is searched.
    struct Case { const char *query; int rows; const char *shown; };
    const Case cases[] = {
        {"택배", 1, "conversationList"},        // the snippet without its marker
        {"web", 0, "noSearchResults"},         // "[Web발신]" was taken off
        {"내일 봐요", 1, "conversationList"},    // across the snippet's line break
        {"010-3333", 1, "conversationList"},   // the formatted number of the unnamed thread
        {"안전안내", 1, "conversationList"},     // the alert's label
        {"", 3, "conversationList"},
    };
    QQuickItem *search = find("conversationSearch");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query);
        search->setProperty("text", QString::fromUtf8(c.query));
        // Read without waiting: the filter has to be applied by the time the text property is set.
        // Only the switch between the list and the empty notice is given time.
        EXPECT_EQ(controller()->conversations()->count(), c.rows);
        EXPECT_TRUE(waitFor(c.shown));
    }
    // The clear button empties the text the list filters by.
    search->setProperty("text", "엄마");
    QQuickItem *clear = waitFor("searchClearButton");
    ASSERT_TRUE(clear);
    press(clear);
    EXPECT_EQ(controller()->conversations()->query(), "");
    EXPECT_FALSE(clear->isVisible());
    // Searching keeps the open thread.
    EXPECT_EQ(controller()->selectedThreadId(), "1");
}

TEST_F(MessagesScreenTest, DaySeparatorsAndOnlyImagePartsShow)
{
    showConnected();
    // Newest first: the picture message follows the reply on the same day.
    ThreadModel *thread = controller()->thread();
    // Row 0 is m3, row 1 is m2 and row 2 is m1. m3 has m2 before it on the same day, so it starts
    // none; m2 is the first of its day and m1 the first of the day before.
    EXPECT_FALSE(thread->startsDay(0));
    EXPECT_TRUE(thread->startsDay(1));
    EXPECT_TRUE(thread->startsDay(2));
    // On screen, top to bottom: a separator above each day's first bubble, the older day higher up.
    const QStringList separatorsAndBodies{"—", "안녕", "—", "응"};
    // The picture message m3 has an empty body and so adds no text, which leaves two separators
    // and two texts for three messages.
    EXPECT_TRUE(waitUntil([&] { return shownFromTop() == separatorsAndBodies; })) << shownFromTop().join(' ').toStdString();
    // The three picture parts are asked for once each; the video is not shown and not asked for.
    ASSERT_TRUE(waitUntil([&] { return companion.receivedPayloads("mms.part").size() >= 3; }));
    QStringList asked;
    for (const QJsonObject &payload : companion.receivedPayloads("mms.part"))
        asked.append(payload.value("partId").toString());
    // The order in which the pictures ask for their parts is not part of the rule, so the ids are
    // sorted. The wait above accepts more than three requests, and an extra or repeated one then
    // shows up in this comparison.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (QStringList{"p-break", "p-good", "p-text"}));
    QList<MmsImage *> shown;
    // Waits until all three pictures have left the loading state. The count is checked as well,
    // because none_of holds for an empty list.
    ASSERT_TRUE(waitUntil([&] {
        shown = pictures();
        return shown.size() == 3 && std::none_of(shown.cbegin(), shown.cend(), [](MmsImage *p) {
                   return p->status() == MmsImage::Status::Loading;
               });
    }));
    // Sorted from the top of the screen, the pictures follow the attachment order: the good one,
    // the one with the line break, the one that is no picture.
    std::sort(shown.begin(), shown.end(), [](MmsImage *a, MmsImage *b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
    EXPECT_EQ(shown[0]->status(), MmsImage::Status::Shown);
    EXPECT_EQ(shown[1]->status(), MmsImage::Status::Failed);  // a line break inside the Base64
    EXPECT_EQ(shown[2]->status(), MmsImage::Status::Failed);  // bytes that are no picture
    // A 600 x 300 picture is shown within 260 x 320.
    EXPECT_EQ(shown[0]->shownSize(), QSizeF(260, 130));
    // The width limit decides the size above: 260/600 is smaller than 320/300, so the height is
    // 300 x 260/600 = 130. The layout then gets time to take that size before the parent's width
    // is read.
    scene->settle(300);
    EXPECT_LE(shown[0]->parentItem()->width(), 260);
}

// Rows are reused as the list scrolls: one that held an outgoing message and now holds an incoming
// one (or the other way) shows its text and time on the new message's side.
TEST_F(MessagesScreenTest, RowsKeepTheirMessagesSideAsTheListScrollsAndAShortThreadStartsAtTheTop)
{
    QJsonObject state = phoneState();
    QJsonObject threads = state.value("messages").toObject();
    QJsonArray longThread;
    // Sixty messages, one minute apart. Multiples of 3 or 7 are outgoing, which gives an uneven
    // pattern (0, 3, 6, 7, 9, 12, 14), so a reused row meets changes of side at different
    // distances.
    for (int index = 0; index < 60; ++index)
        longThread.append(message(QString::number(index), QStringLiteral("메시지 %1").arg(index), 1.7e12 + index * 60000.0,
                                  index % 3 == 0 || index % 7 == 0));
    threads.insert("1", longThread);
    state.insert("messages", threads);
    companion.setState(state);
    showConnected();
    ASSERT_TRUE(waitUntil([&] { return controller()->thread()->count() == 60; }));
    QQuickItem *list = find("messageList");
    scene->grab();
    // Measures the text and the time of each visible bubble in the bubble's own coordinates. An
    // outgoing part must end at the bubble's right edge and an incoming one must start at its left
    // edge, within half a pixel. It returns descriptions, so a failure tells which part sat where.
    const auto misplacedParts = [&] {
        QStringList wrong;
        for (QQuickItem *bubble : QuickScene::findAll("messageBubble", list)) {
            if (!bubble->isVisible())
                continue;
            const bool outgoing = bubble->property("outgoing").toBool();
            for (const char *part : {"bubbleText", "bubbleTime"}) {
                QQuickItem *item = scene->find(part, bubble);
                const qreal left = item->mapToItem(bubble, QPointF(0, 0)).x();
                const qreal right = item->mapToItem(bubble, QPointF(item->width(), 0)).x();
                if (outgoing ? std::abs(right - bubble->width()) > 0.5 : std::abs(left) > 0.5)
                    wrong.append(QStringLiteral("%1 of an %2 message at %3–%4 in %5").arg(part, outgoing ? "outgoing" : "incoming")
                                     .arg(left).arg(right).arg(bubble->width()));
            }
        }
        return wrong;
    };
    for (int step = 0; step < 12; ++step) {
        SCOPED_TRACE(step);
        // Lowering contentY moves towards older messages, as the newest are at the bottom. Twelve
        // steps of 230 make 2760 pixels, enough to take rows out of view and bring others in; the
        // grab after each step has the new rows laid out before they are measured.
        list->setProperty("contentY", list->property("contentY").toReal() - 230);
        scene->grab();
        const QStringList wrong = misplacedParts();
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join("; ").toStdString();
    }

    // A one-message thread sits at the top of its area, below the header, as a long one's first
    // screen does: its top inset row is at the area's top.
    controller()->openConversation(1);
    // Both conditions are needed: the selection can change before the messages of the new thread
    // have arrived.
    ASSERT_TRUE(waitUntil([&] { return controller()->selectedThreadId() == "2" && controller()->thread()->count() == 1; }));
    auto *topInset = qvariant_cast<QQuickItem *>(list->property("footerItem"));
    ASSERT_TRUE(topInset);
    // Measured against the list's parent, because the question is where the rows sit in the whole
    // area, not within the list. Each round grabs a frame so that the layout can move on.
    EXPECT_TRUE(waitUntil([&] {
        scene->grab();
        return std::abs(topInset->mapToItem(list->parentItem(), QPointF(0, 0)).y()) < 0.5;
    }, 3000)) << topInset->mapToItem(list->parentItem(), QPointF(0, 0)).y();
    EXPECT_EQ(shownFromTop(), (QStringList{"—", "내일 봐요"}));
}

// Uses real pointer and key events, unlike the tests that emit clicks, because hovering, dragging
// and the keyboard shortcut are what is being tested.
TEST_F(MessagesScreenTest, ABubblesTextIsSelectedWithThePointerAndCopied)
{
    showConnected();
    QQuickItem *body = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QQuickItem *item : QuickScene::findAll("bubbleBody", scene->window().contentItem())) {
            if (item->isVisible() && item->property("text").toString() == "안녕")
                body = item;
        }
        return body != nullptr;
    }));
    scene->settle(300);
    // The drag runs from one pixel inside the left edge to one pixel inside the right edge at half
    // height, so it covers the whole text without leaving the item.
    const QPoint start = body->mapToScene({1, body->height() / 2}).toPoint();
    const QPoint end = body->mapToScene({body->width() - 1, body->height() / 2}).toPoint();
    QQuickWindow *window = &scene->window();
    QTest::mouseMove(window, start);
    // The selectable editor is waited for only after the pointer is over the text, and the drag
    // then selects in that editor and not in the plain body item.
    QQuickItem *editor = waitFor("bubbleSelectableBody");
    ASSERT_TRUE(editor);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(window, end);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, end);
    EXPECT_EQ(editor->property("selectedText").toString(), "안녕");
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "안녕");
    // The selection stays when the pointer leaves the text.
    QTest::mouseMove(window, QPoint(window->width() - 2, 2));
    scene->settle(100);
    // Comparing the pointers shows that the same editor is still there; a newly made one would
    // have lost the selection.
    EXPECT_EQ(find("bubbleSelectableBody"), editor);
    EXPECT_EQ(editor->property("selectedText").toString(), "안녕");
}

TEST_F(MessagesScreenTest, APictureWithoutTheBridgeFailsAtOnce)
{
    connectPhone();
    // The refusal is set after connecting but before the screen loads, so the connection is normal
    // and every request for a picture part is turned down.
    QJsonObject refusal = phoneState();
    refusal["replies"] = QJsonObject{{"mms.part", QJsonObject{{"ok", false}, {"reason", "gone"}}}};
    companion.setState(refusal);
    show();
    ASSERT_TRUE(waitUntil([&] {
        const auto shown = pictures();
        // The size is tested first because all_of is true for an empty list, which is what
        // pictures() returns before the rows exist.
        return shown.size() == 3 && std::all_of(shown.cbegin(), shown.cend(), [](MmsImage *p) {
                   return p->status() == MmsImage::Status::Failed;
               });
    }));
    EXPECT_TRUE(waitFor("mmsFailed"));
    // Without a connection the request fails at once, and so does the picture.
    bridge().disconnect();
    // A second scene with a single picture and no view around it. The one-second limit is what
    // tests "at once": the picture must fail without waiting for an answer.
    QuickScene alone;
    QQuickItem *view = alone.load("import QtQuick\nimport Quorvanta.Messages\nMmsImageView { partId: \"p-good\" }");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(waitUntil([&] { return view->property("status").toInt() == int(MmsImage::Status::Failed); }, 1000));
}

TEST_F(MessagesScreenTest, ASentTextShowsAtOnceAndThePhonesCopyReplacesIt)
{
    showConnected();
    MessagesController *messages = controller();
    messages->setDraft(QStringLiteral("지금 가요"));
    // The spy is made before the press so that it cannot miss the signal. The draft must be empty
    // as soon as the press returns, before the phone has answered.
    QSignalSpy finished(messages, &MessagesController::sendFinished);
    press(find("composerSend"));
    EXPECT_EQ(messages->draft(), "");
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(companion.receivedPayloads("sms.send").constFirst(), (QJsonObject{{"address", "01011112222"}, {"body", "지금 가요"}}));
    // The three loaded messages and the local one. This is checked right after the send, before
    // the delayed reload replaces the local entry; the newest message is row 0 of the model.
    ASSERT_EQ(messages->thread()->count(), 4);
    EXPECT_TRUE(messages->thread()->data(messages->thread()->index(0), ThreadModel::LocalRole).toBool());
    // The reload brings the phone's copy in place of the local one.
    ASSERT_TRUE(waitUntil([&] { return bridge().messages().constLast().id.startsWith("sent-"); }));
    EXPECT_EQ(threadBodies().count("지금 가요"), 1);
}

TEST_F(MessagesScreenTest, AFailedSendKeepsTheTextAndSaysSo)
{
    QJsonObject refusing = phoneState();
    refusing["sms_send_ok"] = false;
    companion.setState(refusing);
    showConnected();
    MessagesController *messages = controller();
    // Counted before the send, since opening the thread has already caused a request. After the
    // failure the number must be the same, which means no reload was started.
    const int reloads = int(companion.receivedPayloads("sms.messages").size());
    messages->setDraft(QStringLiteral("늦어요"));
    QSignalSpy finished(messages, &MessagesController::sendFinished);
    messages->sendFromThread();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_EQ(bridge().phoneActionToast(), sendFailed);
    EXPECT_EQ(messages->draft(), "늦어요");
    EXPECT_EQ(messages->thread()->count(), 3);
    QTest::qWait(300);
    EXPECT_EQ(companion.receivedPayloads("sms.messages").size(), reloads);
    // An empty draft sends nothing.
    messages->setDraft(QString());
    messages->sendFromThread();
    QTest::qWait(200);
    // The one request is the refused send from above; the empty draft must not add a second.
    EXPECT_EQ(companion.receivedPayloads("sms.send").size(), 1);
}

TEST_F(MessagesScreenTest, ALateLoadOfAThreadLeftBehindIsDropped)
{
    showConnected();
    QJsonObject slow = phoneState();
    // Delays only the request for thread 2, by half a second, so that the answer for thread 3
    // overtakes it although it was asked for later.
    slow["faults"] = QJsonObject{{"slow_when", QJsonArray{QJsonObject{{"type", "sms.messages"}, {"payload", QJsonObject{{"threadId", "2"}}}, {"seconds", 0.5}}}}};
    companion.setState(slow);
    // The argument is a row in the list, not a thread id: row 1 is thread 2 and row 2 is thread 3.
    controller()->openConversation(1);
    controller()->openConversation(2);
    ASSERT_TRUE(waitUntil([&] { return threadBodies() == QStringList{"호우 경보"}; }));
    // Longer than the half second of delay, so the late answer has had time to arrive. The check
    // is repeated afterwards to show that it changed nothing.
    QTest::qWait(800);
    EXPECT_EQ(threadBodies(), QStringList{"호우 경보"});
    EXPECT_EQ(controller()->selectedThreadId(), "3");
    // An emergency alert takes no reply.
    EXPECT_TRUE(waitFor("alertReplyNotice"));
    EXPECT_FALSE(find("threadComposer")->isVisible());
}

// A slide to the newest message of another thread would lay out every row on the way: the rows of
// a newly opened thread show at once, and only later changes to it slide.
TEST_F(MessagesScreenTest, AnotherThreadShowsAtOnceAndItsNewMessagesSlide)
{
    showConnected();
    MessagesController *messages = controller();
    // The signal's argument tells the list whether to slide to the newest message. The spy starts
    // after the first thread is loaded, so it records only the switch to the next one.
    QSignalSpy updated(messages, &MessagesController::threadUpdated);
    messages->openConversation(1);
    ASSERT_TRUE(waitUntil([&] { return threadBodies() == QStringList{"내일 봐요"}; }));
    QTest::qWait(100);
    // Without this minimum the loop below could pass on an empty list. Every update that belongs
    // to the switch has to come without a slide.
    ASSERT_GE(updated.size(), 2);
    for (const QList<QVariant> &emission : updated)
        EXPECT_FALSE(emission.at(0).toBool());
    updated.clear();
    // A message added to the thread already on screen must give exactly one update, emitted before
    // the call returns, and this one asks for the slide.
    bridge().appendLocalMessage(QStringLiteral("지금 가요"));
    ASSERT_EQ(updated.size(), 1);
    EXPECT_TRUE(updated.at(0).at(0).toBool());
}

TEST_F(MessagesScreenTest, AnotherPhoneClosesTheOpenConversation)
{
    showConnected();
    ASSERT_EQ(controller()->selectedThreadId(), "1");
    // The same phone again keeps it open.
    bridge().connect(serial);
    EXPECT_EQ(controller()->selectedThreadId(), "1");
    // The link drops and the bridge is asked for another phone.
    bridge().disconnect();
    // The connection is asked for again in each round until the bridge reports the new serial,
    // because it may still be busy with the disconnect. No such phone has to exist; the change of
    // serial alone must close the conversation.
    ASSERT_TRUE(waitUntil([&] {
        bridge().connect(QStringLiteral("OTHER"));
        return bridge().currentSerial() == QStringLiteral("OTHER");
    }, 5000));
    EXPECT_EQ(controller()->selectedThreadId(), "");
    EXPECT_FALSE(controller()->canReply());
}

// An empty list has two explanations, the missing SMS permission and a phone without messages, and
// each has its own notice. No thread can open here, so the test does not use showConnected().
TEST_F(MessagesScreenTest, PermissionAndEmptyStatesWhileTheListIsEmpty)
{
    struct Case { bool sms; const char *shown; };
    for (const Case &c : {Case{false, "smsPermissionNeeded"}, Case{true, "noConversations"}}) {
        SCOPED_TRACE(c.shown);
        QJsonObject state = phoneState();
        state["threads"] = QJsonArray{};
        state["permissions"] = QJsonObject{{"sms", c.sms}};
        companion.setState(state);
        connectPhone();
        // show() overwrites the pointer, so the scene of the previous round is deleted first. On
        // the first round it is null.
        delete scene;
        scene = nullptr;
        show();
        EXPECT_TRUE(waitFor(c.shown));
        EXPECT_TRUE(waitFor("noThreadSelected"));
        // Ends the round so that the next connectPhone() makes a new connection and loads the
        // changed state.
        bridge().disconnect();
    }
}

TEST_F(MessagesScreenTest, ExportWritesEveryConversationAsCsv)
{
    QJsonObject state = phoneState();
    // The first address contains a comma to force quoting, and the second thread has no name, so
    // its number must stand in the name column too.
    state["threads"] = QJsonArray{QJsonObject{{"threadId", "1"}, {"address", "010,1"}, {"name", "엄마"}},
                                  QJsonObject{{"threadId", "2"}, {"address", "0102"}}};
    state["messages"] = QJsonObject{{"1", QJsonArray{message("a", "say \"hi\"", 1709283907000.0, true)}},
                                    {"2", QJsonArray{message("b", "두 줄\n내용", 1709283908999.0, false)}}};
    companion.setState(state);
    showConnected();
    const QString path = folder.filePath("out.csv");
    // Answers in place of the save dialog and checks the suggested file name. The lambda refers to
    // locals of this test, which is why the destructor clears it.
    FileChooser::setSaveChoice([&](const QString &name) {
        EXPECT_EQ(name, "Quorvanta-messages.csv");
        return std::optional<QString>(path);
    });
    // Runs the event loop until the export coroutine is done. The phone's answers arrive through
    // that loop, so the file can be read straight afterwards.
    QCoro::waitFor(controller()->exportAll());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The exact text fixes the format. Fields with a comma, a quote or a line break are quoted and
    // inner quotes are doubled; rows are parted by CR LF with none after the last. Times are in
    // UTC with the milliseconds cut off, not rounded: 1709283908999 becomes 09:05:08.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              "대화상대,번호,방향,날짜,내용\r\n"
              "엄마,\"010,1\",보냄,2024-03-01T09:05:07Z,\"say \"\"hi\"\"\"\r\n"
              "0102,0102,받음,2024-03-01T09:05:08Z,\"두 줄\n내용\"");
}

TEST_F(MessagesScreenTest, AnExportThatCannotBeWrittenSaysSo)
{
    showConnected();
    // The chosen path lies in a folder that does not exist, so opening the file fails. The export
    // must report this and must not create the folder.
    FileChooser::setSaveChoice([&](const QString &) {
        return std::optional<QString>(folder.filePath("missing-folder/out.csv"));
    });
    QCoro::waitFor(controller()->exportAll());
    EXPECT_TRUE(bridge().phoneActionToast().value_or(QString()).startsWith("파일을 저장하지 못했어요"));
    EXPECT_FALSE(QFile::exists(folder.filePath("missing-folder/out.csv")));
}

TEST_F(MessagesScreenTest, NewMessageSendsGroupSmsAndOpensTheThread)
{
    showConnected();
    ComposeSheetModel *sheet = openComposeSheet();
    ASSERT_TRUE(sheet);
    sheet->setSearchPause(10ms);
    ASSERT_TRUE(waitUntil([&] { return sheet->resultContacts().size() == 2; }));
    // The contact listed second is chosen first, and the request below must hold the numbers in
    // the order of choosing, not of the contact list.
    sheet->toggle("아빠", "01055556666");
    sheet->toggle("엄마", "01011112222");
    // Two spaces count as a message: the sheet allows sending them, and they reach the phone
    // untrimmed.
    sheet->setMessageText("  ");
    EXPECT_TRUE(find("groupNote")->isVisible());
    ASSERT_TRUE(sheet->canSend());
    QSignalSpy closed(sheet, &ComposeSheetModel::finished);
    sheet->submit();
    ASSERT_TRUE(closed.wait(5000));
    EXPECT_EQ(companion.receivedPayloads("sms.sendGroup").constFirst(),
              (QJsonObject{{"addresses", QJsonArray{"01055556666", "01011112222"}}, {"body", "  "}}));
    EXPECT_TRUE(companion.receivedPayloads("sms.send").isEmpty());
    // The first recipient has no conversation: the open one stays.
    EXPECT_EQ(controller()->selectedThreadId(), "1");
}

// A number typed into the search gets its own row for adding it. The row exists from the start but
// stays hidden until the query is a number, and hides again once the number is a recipient.
TEST_F(MessagesScreenTest, ATypedNumberIsOfferedAsARecipient)
{
    showConnected();
    ComposeSheetModel *sheet = openComposeSheet();
    ASSERT_TRUE(sheet);
    QQuickItem *typedRow = find("typedNumberRow");
    ASSERT_TRUE(typedRow);
    EXPECT_FALSE(typedRow->isVisible());
    sheet->setQuery("010-3333-4444");
    ASSERT_TRUE(waitUntil([&] { return typedRow->isVisible(); }));
    EXPECT_EQ(typedRow->property("text").toString(), "‘010-3333-4444’ 추가");
    press(typedRow);
    EXPECT_EQ(sheet->recipients(), QStringList{"010-3333-4444"});
    EXPECT_FALSE(typedRow->isVisible());
}

TEST_F(MessagesScreenTest, ClosingTheSheetWhileSendingLetsTheSendFinish)
{
    QJsonObject slow = phoneState();
    // Holds the phone's answer back for 0.3 seconds, which leaves time to see the sending label
    // and to cancel while the request is under way.
    slow["faults"] = QJsonObject{{"slow", QJsonObject{{"sms.send", 0.3}}}};
    companion.setState(slow);
    showConnected();
    ComposeSheetModel *sheet = openComposeSheet();
    ASSERT_TRUE(sheet);
    // Becomes null when the model is destroyed, which is how the test sees that closing the sheet
    // really ends it. The raw pointer must not be used after that.
    QPointer<ComposeSheetModel> alive(sheet);
    // The number is that of thread 2 whatever the name says, so the conversation that opens after
    // the send can be told from thread 1, which was open before.
    sheet->toggle("아빠", "01033334444");
    sheet->setMessageText("가는 중");
    sheet->submit();
    EXPECT_EQ(find("composeSubmit")->property("text").toString(), "보내는 중…");
    press(find("composeCancel"));
    ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }, 3000));
    // The phone still gets the text, and its conversation opens.
    ASSERT_TRUE(waitUntil([&] { return controller()->selectedThreadId() == "2"; }, 5000));
    EXPECT_EQ(companion.receivedPayloads("sms.send").constFirst(), (QJsonObject{{"address", "01033334444"}, {"body", "가는 중"}}));
}

TEST_F(MessagesScreenTest, AFailedSmsFromTheSheetKeepsItOpenWithTheText)
{
    QJsonObject refusing = phoneState();
    refusing["sms_send_ok"] = false;
    companion.setState(refusing);
    showConnected();
    ComposeSheetModel *sheet = openComposeSheet();
    ASSERT_TRUE(sheet);
    // The number is only typed, never added. Submitting must still take it as the recipient and
    // send it just as it was typed.
    sheet->setQuery("010-3333-4444");
    sheet->setMessageText("내일 봐요");
    QSignalSpy closed(sheet, &ComposeSheetModel::finished);
    sheet->submit();
    // Waits for the request to have reached the phone as well as for the sending state to end, so
    // that a submit that never sent anything cannot pass.
    ASSERT_TRUE(waitUntil([&] { return !sheet->sending() && !companion.receivedPayloads("sms.send").isEmpty(); }));
    EXPECT_EQ(companion.receivedPayloads("sms.send").constFirst(), (QJsonObject{{"address", "010-3333-4444"}, {"body", "내일 봐요"}}));
    EXPECT_EQ(bridge().phoneActionToast(), sendFailed);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(sheet->messageText(), "내일 봐요");
    EXPECT_TRUE(sheet->canSend());
}

TEST_F(MessagesScreenTest, APhotoGoesAsMmsAndTheRefusalIsExplained)
{
    // Both answers close the sheet, unlike a refused SMS, which keeps it open. They differ only in
    // the toast: an explanation when the phone's app is not the default SMS app, and none when it
    // is.
    struct Case { bool defaultSms; QString toast; };
    const QList<Case> cases{
        {false, "이미지는 기본 문자 앱일 때만 보낼 수 있어요. 휴대폰 Quorvanta에서 ‘기본 문자 앱’으로 설정해 주세요."},
        {true, QString()},
    };
    const QString photo = folder.filePath("photo.png");
    {
        // A lossless, one-colour image lets a single pixel and the size prove that the picture
        // reached the phone unchanged.
        QImage image(QSize(30, 20), QImage::Format_RGB32);
        image.fill(Qt::green);
        ASSERT_TRUE(image.save(photo, "PNG"));
    }
    PhotoChooser::setChoice([&] { return std::optional<QString>(photo); });
    showConnected();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.defaultSms);
        QJsonObject state = phoneState();
        state["default_sms"] = c.defaultSms;
        companion.setState(state);
        // The log and the toast are cleared because both rounds share one connection: the first
        // request found below has to be this round's, and the toast of the refused round must not
        // be read in the next.
        companion.clearLogs();
        bridge().showToast(QString());
        ComposeSheetModel *sheet = openComposeSheet();
        ASSERT_TRUE(sheet);
        // Scheduling is switched on first to show that attaching a photo switches it off and
        // blocks the toggle, as a photo cannot be scheduled.
        sheet->setScheduling(true);
        sheet->toggle("엄마", "01011112222");
        press(find("attachPhoto"));
        EXPECT_TRUE(sheet->hasPhoto());
        EXPECT_FALSE(sheet->scheduling());
        EXPECT_TRUE(waitFor("attachmentRow"));
        EXPECT_FALSE(find("scheduleToggle")->isEnabled());
        // No text was entered, so the photo and one recipient must be enough to send; the body
        // then goes out empty.
        ASSERT_TRUE(sheet->canSend());
        QSignalSpy closed(sheet, &ComposeSheetModel::finished);
        sheet->submit();
        ASSERT_TRUE(closed.wait(5000));
        const QJsonObject sent = companion.receivedPayloads("mms.send").constFirst();
        EXPECT_EQ(sent.value("addresses").toArray(), (QJsonArray{"01011112222"}));
        EXPECT_EQ(sent.value("body").toString(), "");
        const QImage received = QImage::fromData(QByteArray::fromBase64(sent.value("image").toString().toLatin1()), "PNG");
        EXPECT_EQ(received.size(), QSize(30, 20));
        EXPECT_EQ(received.pixelColor(5, 5), QColor(Qt::green));
        EXPECT_EQ(bridge().phoneActionToast().value_or(QString()), c.toast);
        // The first recipient's conversation opens whatever the phone answered.
        EXPECT_EQ(controller()->selectedThreadId(), "1");
        // Gives the closing sheet time to go away before the next round opens a new one.
        scene->settle(200);
    }
}

TEST_F(MessagesScreenTest, SchedulingQueuesOneMessagePerRecipientAndSendsNothing)
{
    showConnected();
    ComposeSheetModel *sheet = openComposeSheet();
    ASSERT_TRUE(sheet);
    companion.clearLogs();
    sheet->toggle("엄마", "01011112222");
    sheet->toggle("아빠", "01055556666");
    // This number stays in the search field without being added. It must still count as the third
    // recipient, after the two contacts, and gets no name.
    sheet->setQuery("010 7777 8888");
    sheet->setMessageText("생일 축하해");
    sheet->setScheduling(true);
    const QDateTime when = QDateTime::currentDateTime().addSecs(7200);
    sheet->setFireDate(when);
    EXPECT_EQ(find("composeSubmit")->property("text").toString(), "예약");
    QSignalSpy closed(sheet, &ComposeSheetModel::finished);
    sheet->submit();
    // Scheduling does not wait for the phone, so the sheet has finished by the time submit()
    // returns.
    EXPECT_EQ(closed.count(), 1);
    ASSERT_EQ(schedule.pending().size(), 3);
    QStringList addresses;
    for (const ScheduledMessage &m : schedule.pending()) {
        addresses.append(m.address);
        EXPECT_EQ(m.body, "생일 축하해");
        EXPECT_EQ(m.fireDate, when);
    }
    EXPECT_EQ(addresses, (QStringList{"01011112222", "01055556666", "010 7777 8888"}));
    EXPECT_EQ(schedule.pending()[0].name, std::optional<QString>("엄마"));
    EXPECT_EQ(schedule.pending()[2].name, std::nullopt);
    // Leaves time for a message sent by mistake to reach the companion before its logs are
    // checked.
    QTest::qWait(200);
    for (const char *type : {"sms.send", "sms.sendGroup", "mms.send"})
        EXPECT_TRUE(companion.receivedPayloads(type).isEmpty()) << type;
}

// A queue that cannot be saved schedules nothing: the sheet stays open with its text and says so.
TEST_F(MessagesScreenTest, SchedulingThatCannotBeSavedKeepsTheSheetOpenAndSaysSo)
{
    showConnected();
    ComposeSheetModel *sheet = openComposeSheet();
    ASSERT_TRUE(sheet);
    // A directory at the path of the queue file makes every attempt to save it fail, without any
    // change of permissions.
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("scheduled.json"))));
    sheet->toggle("엄마", "01011112222");
    sheet->toggle("아빠", "01055556666");
    sheet->setMessageText("생일 축하해");
    sheet->setScheduling(true);
    QSignalSpy closed(sheet, &ComposeSheetModel::finished);
    press(find("composeSubmit"));
    QQuickItem *failure = waitFor("scheduleFailure");
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->property("text").toString(), "예약하지 못했어요. 예약 메시지를 저장할 수 없어요.");
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(find("composeSubmit")->isVisible());
    // Two recipients were chosen and neither may be left in the queue: a failed save must not
    // leave entries in memory that the file does not hold.
    EXPECT_TRUE(schedule.pending().isEmpty());
    EXPECT_EQ(sheet->messageText(), "생일 축하해");

    // Once the queue can be saved again, the same press schedules both and closes the sheet.
    ASSERT_TRUE(QDir(folder.filePath(QStringLiteral("scheduled.json"))).removeRecursively());
    press(find("composeSubmit"));
    // The text and the recipients survived the failure, so the second press needs no new input,
    // and both messages are queued in one go.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(schedule.pending().size(), 2);
}

TEST_F(MessagesScreenTest, QuickRepliesFillTheDraftAndAreManagedInTheirSheet)
{
    showConnected();
    MessagesController *messages = controller();
    QQuickItem *menu = waitFor("threadComposer");
    ASSERT_TRUE(menu);
    QObject *quickReplies = nullptr;
    // The control is recognised by its signal picked(QString) and not by a name, so changing the
    // signal's name or argument type breaks this test.
    for (QQuickItem *item : allItems(menu)) {
        if (item->metaObject()->indexOfSignal("picked(QString)") >= 0)
            quickReplies = item;
    }
    ASSERT_TRUE(quickReplies);
    struct Case { const char *draft; const char *after; };
    // A reply is put after a draft with one space between, and stands alone only when the draft is
    // really empty. A draft of two spaces is not trimmed, so the result begins with three.
    for (const Case &c : {Case{"", "곧 도착해요"}, Case{"네", "네 곧 도착해요"}, Case{"  ", "   곧 도착해요"}}) {
        messages->setDraft(QString::fromUtf8(c.draft));
        QMetaObject::invokeMethod(quickReplies, "picked", Q_ARG(QString, QStringLiteral("곧 도착해요")));
        EXPECT_EQ(messages->draft(), QString::fromUtf8(c.after)) << c.draft;
    }
    // The send button follows the untrimmed draft.
    messages->setDraft(" ");
    EXPECT_TRUE(find("composerSend")->isEnabled());
    messages->setDraft("");
    EXPECT_FALSE(find("composerSend")->isEnabled());
    EXPECT_TRUE(companion.receivedPayloads("sms.send").isEmpty());

    // The management sheet adds at the end and deletes.
    QuickReplyStore &store = QuickReplyStore::shared();
    QObject *manage = nullptr;
    for (QObject *object : scene->window().contentItem()->findChildren<QObject *>()) {
        if (object->objectName() == QLatin1String("quickReplyManageView"))
            manage = object;
    }
    // The sheet may not be reachable through QObject parents from the content item. The second
    // search therefore goes through the visual tree and looks at the direct children of each item.
    if (!manage) {
        for (QQuickItem *item : allItems(scene->window().contentItem())) {
            for (QObject *child : item->children()) {
                if (child->objectName() == QLatin1String("quickReplyManageView"))
                    manage = child;
            }
        }
    }
    ASSERT_TRUE(manage);
    QMetaObject::invokeMethod(manage, "open");
    QQuickItem *field = waitFor("newQuickReplyField");
    ASSERT_TRUE(field);
    QQuickItem *add = find("addQuickReply");
    manage->setProperty("newText", " \t");
    EXPECT_FALSE(add->isEnabled());
    // The spaces around the text have to be gone once it is stored, while a text of only blanks
    // leaves the button disabled, as checked above.
    manage->setProperty("newText", "  회의 끝나고 전화할게요 ");
    ASSERT_TRUE(add->isEnabled());
    press(add);
    EXPECT_EQ(store.templates().last(), "회의 끝나고 전화할게요");
    EXPECT_EQ(manage->property("newText").toString(), "");
    const int before = int(store.templates().size());
    QList<QQuickItem *> deletes;
    // Waits until there is one delete button per stored reply, since the rows appear after the
    // sheet opens. Sorted by position, the first button then belongs to the first reply.
    ASSERT_TRUE(waitUntil([&] { return (deletes = QuickScene::findAll("deleteQuickReply", scene->window().contentItem())).size() == before; }));
    std::sort(deletes.begin(), deletes.end(), [](QQuickItem *a, QQuickItem *b) { return a->mapToScene({}).y() < b->mapToScene({}).y(); });
    press(deletes.first());
    EXPECT_EQ(store.templates().size(), before - 1);
    // With the first reply deleted, the one that was second has moved up.
    EXPECT_EQ(store.templates().first(), "지금 통화 가능해요");
}

TEST_F(MessagesScreenTest, HostilePayloadsShowWithoutACrash)
{
    QJsonObject state = phoneState();
    const QString huge(300000, QLatin1Char('x'));
    // The entry without a thread id is dropped, while a numeric address or name and a missing
    // address are accepted, which leaves two of the three conversations.
    state["threads"] = QJsonArray{QJsonObject{{"address", "no thread id"}},
                                  QJsonObject{{"threadId", "1"}, {"address", 42}, {"name", 7}, {"snippet", huge}},
                                  QJsonObject{{"threadId", "2"}}};
    // Of the three messages the one without an id is dropped, and the one whose date is text is
    // kept, so the thread shows two. The attachment with a numeric part id and no content type
    // gives no picture.
    state["messages"] = QJsonObject{{"1", QJsonArray{QJsonObject{{"id", "h1"}, {"body", huge}, {"date", "yesterday"}},
                                                     QJsonObject{{"body", "no id"}},
                                                     QJsonObject{{"id", "h2"}, {"attachments", QJsonArray{QJsonObject{{"partId", 5}},
                                                                                                    QJsonObject{{"partId", "p-huge"}, {"contentType", "image/png"}}}}}}}};
    // Two million letters A are valid Base64 for 1,500,000 zero bytes, so the part arrives as
    // proper data but cannot be read as a PNG.
    state["parts"] = QJsonObject{{"p-huge", QString(2000000, QLatin1Char('A'))}};
    companion.setState(state);
    connectPhone();
    show();
    ASSERT_TRUE(waitUntil([&] { return controller()->thread()->count() == 2; }));
    EXPECT_EQ(controller()->conversations()->count(), 2);
    // A 2 MB part takes a while to fetch and refuse in the sanitizer build beside seven other tests.
    EXPECT_TRUE(waitUntil([&] {
        const auto shown = pictures();
        return shown.size() == 1 && shown[0]->status() == MmsImage::Status::Failed;
    }, 45000));
    scene->settle(200);
}

} // namespace
