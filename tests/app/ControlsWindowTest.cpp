// The real main window against a simulated phone in daily use, pressed as a user presses it:
// every control does what it shows, and says what happened.
#include "DailyPhone.h"
#include "LocalHttpReceiver.h"
#include "MainWindowBench.h"

#include "app/AppParts.h"
#include "app/CompanionBridge.h"
#include "messages/PhotoChooser.h"
#include "messages/ScheduleStore.h"
#include "platform/SettingsPrograms.h"
#include "platform/UserDefaults.h"
#include "platform/crash/CrashReporting.h"
#include "support/QuickItemSearch.h"
#include "ui/DateLabels.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QMouseEvent>
#include <QQmlExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

const QString serial = QStringLiteral("R5CT10ABCDE");
const QString phone = QStringLiteral("galaxy");

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Every shown item of that name under `root`, in tree order.
QList<QQuickItem *> shownItems(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == objectName)
            found.append(child);
        found.append(shownItems(child, objectName));
    }
    return found;
}

class ControlsWindowTest : public ::testing::Test, public MainWindowBench
{
protected:
    ControlsWindowTest()
        : MainWindowBench(phone)
    {
        bridgeDefaults = &UserDefaults::standard();
        for (const char *name : {"가계부.txt", "메모.txt", "일정.txt"})
            simulator.writePhoneFile(phone, QStringLiteral("/storage/emulated/0/Documents/") + QString::fromUtf8(name), "내용");
        plugInPhoneInDailyUse(serial, DailyPhone::companionStateWithActions());
        UserDefaults::standard().set(QStringLiteral("onboardingGuideShown"), true);
        UserDefaults::standard().set(QString::fromLatin1(CrashReporting::dsnKey), QString());
        // Nothing here may start the desktop's own settings programs: none is found.
        SettingsPrograms::setSearchFolders({noPrograms.path()});
    }

    ~ControlsWindowTest() override
    {
        SettingsPrograms::setSearchFolders({});
        ScheduleStore::setQmlInstance(nullptr);
    }

    // The application's own neighbours in place of the stand-ins, around the bench's bridge.
    AppDelegate::Parts parts() override
    {
        AppDelegate::Parts bench = MainWindowBench::parts();
        return appParts(std::unique_ptr<CompanionBridge>(static_cast<CompanionBridge *>(bench.bridge.release())));
    }

    void start()
    {
        ASSERT_NO_FATAL_FAILURE(loadMainWindow());
        delegate->applicationDidFinishLaunching();
        ASSERT_TRUE(bridgeConnects(30000)) << bridge().failureMessage().toStdString();
    }

    // Opens the notifications once their cards have come in and stand still: a card still sliding
    // into place would carry its rows away from under the pointer.
    void openNotifications()
    {
        ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("notifications")));
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("row_k2")); }, 20000));
        ASSERT_TRUE(waitUntilStill(*mainWindow, 20000)) << "the notifications never stand still";
    }

    // The text of the first shown item of that name, or "" when none is shown.
    QString shownTextOf(const QString &objectName) const
    {
        QQuickItem *item = shownItem(objectName);
        return item ? item->property("text").toString() : QString();
    }

    // Clicks a shown text, as a user clicks the row or button that shows it.
    void clickText(const QString &text, QQuickItem *from = nullptr)
    {
        ASSERT_TRUE(waitUntil([&] { return shownText(text, from); }, 10000)) << text.toStdString();
        ASSERT_NO_FATAL_FAILURE(click(shownText(text, from)));
    }

    QQuickItem *popupContent(const QString &name) const
    {
        QObject *sheet = popup(name);
        return sheet ? sheet->property("contentItem").value<QQuickItem *>() : nullptr;
    }

    QTemporaryDir noPrograms;
};

// The messages section: a contact picked in the new-message sheet, and a click on the empty part
// of the scheduled-messages sheet, both over the conversation list, open no conversation.
TEST_F(ControlsWindowTest, ASheetTakesTheClicksOverTheRowsBeneathIt)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("messages")));
    ASSERT_NO_FATAL_FAILURE(clickText(QStringLiteral("엄마"), shownItem(QStringLiteral("conversationList"))));
    ASSERT_TRUE(waitUntil([&] { return shownTextOf(QStringLiteral("threadTitle")) == QStringLiteral("엄마"); }));
    const auto conversationRowAt = [&](QPointF point) {
        const QList<QQuickItem *> rows = shownItems(shownItem(QStringLiteral("conversationList")), QStringLiteral("conversationRow"));
        return std::any_of(rows.begin(), rows.end(), [&](QQuickItem *row) { return sceneRect(row).contains(point); });
    };

    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("newMessageButton"))));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("composeSheet")); }));
    QQuickItem *results = shownItem(QStringLiteral("recipientResults"));
    ASSERT_TRUE(waitUntil([&] { return shownText(QStringLiteral("박서준"), results); }));
    const QPoint contact = centreOf(shownText(QStringLiteral("박서준"), results));
    ASSERT_TRUE(conversationRowAt(contact)) << "no conversation lies under the contact";
    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, contact);
    EXPECT_TRUE(waitUntil([&] { return shownText(QStringLiteral("박서준"), shownItem(QStringLiteral("recipientStrip"))); }, 5000));
    QTest::qWait(300);
    EXPECT_EQ(shownTextOf(QStringLiteral("threadTitle")), QStringLiteral("엄마"));
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !popupOpened(QStringLiteral("composeSheet")); }));

    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("scheduledButton"))));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("scheduledSheet")); }));
    QQuickItem *empty = shownItem(QStringLiteral("emptyState"), popupContent(QStringLiteral("scheduledSheet")));
    ASSERT_TRUE(empty);
    // The left part of the sheet's empty state, over a conversation.
    const QRectF shownEmpty = sceneRect(empty);
    const QPoint blank(int(shownEmpty.left()) + 20, int(shownEmpty.center().y()));
    ASSERT_TRUE(conversationRowAt(blank)) << "no conversation lies under the sheet's empty part";
    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, blank);
    QTest::qWait(300);
    EXPECT_TRUE(popupOpened(QStringLiteral("scheduledSheet")));
    EXPECT_EQ(shownTextOf(QStringLiteral("threadTitle")), QStringLiteral("엄마"));
}

// A message for later: a day of the next month, shown after this month's last week, is chosen in
// the calendar and becomes the scheduled day; the time reads as the chosen moment reads it, and a
// step before the earliest moment leaves the fields on the moment kept.
TEST_F(ControlsWindowTest, AMessageIsScheduledForADayOfTheNextMonth)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("messages")));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("newMessageButton"))));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("composeSheet")); }));
    ASSERT_NO_FATAL_FAILURE(clickText(QStringLiteral("박서준"), shownItem(QStringLiteral("recipientResults"))));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("messageEditor"))));
    for (const QChar letter : QStringLiteral("see you"))
        QTest::keyClick(mainWindow, letter.toLatin1());
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("scheduleToggle"))));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("fireDateField"))));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("dateTimePopup")); }));
    QQuickItem *calendar = popupContent(QStringLiteral("dateTimePopup"));
    const auto chosen = [&] { return shownItem(QStringLiteral("fireDateField"))->property("value").toDateTime(); };
    // Each time field shows its part of the moment as the moment's label beside it writes it
    // ("오후", "7" and "48" beside "오후 7:48").
    const auto expectTheTimeFieldsOf = [&](const QDateTime &moment) {
        const DateLabels labels;
        for (const DateLabels::TimeField &field : labels.timeFields()) {
            EXPECT_EQ(shownItem(field.kind + QStringLiteral("Field"), calendar)->property("displayText").toString(),
                      labels.timeFieldLabel(moment, field.pattern))
                << field.kind.toStdString() << " beside " << shownTextOf(QStringLiteral("pickedMoment")).toStdString();
        }
    };
    expectTheTimeFieldsOf(chosen());

    // Two hours back from an hour ahead, today, is before the earliest moment: the earliest is kept,
    // and the fields say so.
    const QDate today = QDate::currentDate();
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("day-%1-%2-%3").arg(today.year()).arg(today.month()).arg(today.day()), calendar)));
    QQuickItem *hour = shownItem(QStringLiteral("hourField"), calendar);
    for (int step = 0; step < 2; ++step)
        QTest::mouseClick(mainWindow, Qt::LeftButton, {}, hour->mapToScene(QPointF(8, hour->height() / 2)).toPoint());
    const QDateTime kept = chosen();
    EXPECT_LE(kept, QDateTime::currentDateTime());
    expectTheTimeFieldsOf(kept);

    // The last of the six weeks always lies in the next month.
    QList<QQuickItem *> days;
    for (QQuickItem *day : findQuickItem(calendar, QStringLiteral("monthGrid"))->childItems()) {
        if (day->isVisible() && day->objectName().startsWith(QStringLiteral("day-")))
            days.append(day);
    }
    ASSERT_EQ(days.size(), 42);
    const QStringList chosenDay = days.last()->objectName().split(QLatin1Char('-'));
    const QDate nextMonthDay(chosenDay[1].toInt(), chosenDay[2].toInt(), chosenDay[3].toInt());
    ASSERT_NE(nextMonthDay.month(), today.month());
    ASSERT_NO_FATAL_FAILURE(click(days.last()));
    const QString nextMonth = DateLabels().monthLabel(nextMonthDay.startOfDay());
    EXPECT_TRUE(waitUntil([&] { return shownTextOf(QStringLiteral("shownMonth")) == nextMonth; }, 3000)) << nextMonth.toStdString();
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !popupOpened(QStringLiteral("dateTimePopup")); }));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("composeSubmit"))));
    ASSERT_TRUE(waitUntil([&] { return !popupOpened(QStringLiteral("composeSheet")); }));
    const auto *store = engine.singletonInstance<ScheduleStore *>(qmlTypeId("Quorvanta.Messages", 1, 0, "ScheduleStore"));
    ASSERT_TRUE(store);
    ASSERT_EQ(store->pending().size(), 1);
    EXPECT_EQ(store->pending().first().fireDate.date(), nextMonthDay);
}

// The new-message sheet: a contact picked from the results of a search ends the search, so the
// phone texts that contact only, not the typed "010-98" too, even after the field was cleared with
// its button once; a number typed and left in the field is texted along with the contact.
TEST_F(ControlsWindowTest, APickedContactEndsTheSearchAndANumberLeftTypedIsTexted)
{
    QJsonObject state = DailyPhone::companionStateWithActions();
    QJsonArray contacts;
    for (const QJsonValue &value : state.value("contacts").toArray()) {
        QJsonObject contact = value.toObject();
        if (contact.value("name").toString() == QStringLiteral("박서준"))
            contact.insert("number", "010-9876-5432");
        contacts.append(contact);
    }
    state.insert("contacts", contacts);
    companion.setState(state);
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("messages")));
    QQuickItem *sheet = nullptr;
    QQuickItem *field = nullptr;
    const auto openSheet = [&] {
        ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("newMessageButton"))));
        ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("composeSheet")); }));
        sheet = popupContent(QStringLiteral("composeSheet"));
        field = shownItem(QStringLiteral("searchInput"), sheet);
        ASSERT_TRUE(field);
    };
    const auto type = [&](QQuickItem *into, const QString &text) {
        ASSERT_NO_FATAL_FAILURE(click(into));
        for (const QChar letter : text)
            QTest::keyClick(mainWindow, letter.toLatin1());
    };
    const auto searchAndPick = [&] {
        ASSERT_NO_FATAL_FAILURE(type(field, QStringLiteral("010-98")));
        QQuickItem *results = shownItem(QStringLiteral("recipientResults"), sheet);
        ASSERT_TRUE(waitUntil([&] { return shownText(QStringLiteral("박서준"), results) && !shownText(QStringLiteral("김민지"), results); }));
        ASSERT_NO_FATAL_FAILURE(clickText(QStringLiteral("박서준"), results));
        EXPECT_TRUE(waitUntil([&] { return field->property("displayText").toString().isEmpty(); }, 3000))
            << "the search stays: " << field->property("displayText").toString().toStdString();
        EXPECT_TRUE(waitUntil([&] { return shownText(QStringLiteral("박서준"), shownItem(QStringLiteral("recipientStrip"), sheet)); }, 3000));
        EXPECT_FALSE(shown(QStringLiteral("pendingChip")));
    };
    const auto send = [&](const QString &body) {
        ASSERT_NO_FATAL_FAILURE(type(shownItem(QStringLiteral("messageEditor"), sheet), body));
        ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("composeSubmit"), sheet)));
        ASSERT_TRUE(waitUntil([&] { return !popupOpened(QStringLiteral("composeSheet")); }));
    };

    ASSERT_NO_FATAL_FAILURE(openSheet());
    ASSERT_NO_FATAL_FAILURE(type(field, QStringLiteral("kim")));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("searchClearButton"), sheet)));
    ASSERT_NO_FATAL_FAILURE(searchAndPick());
    EXPECT_FALSE(shown(QStringLiteral("groupNote")));
    ASSERT_NO_FATAL_FAILURE(send(QStringLiteral("see you")));
    EXPECT_EQ(companion.receivedPayloads("sms.send"),
              QList<QJsonObject>{QJsonObject({{"address", "010-9876-5432"}, {"body", "see you"}})});
    EXPECT_TRUE(companion.receivedPayloads("sms.sendGroup").isEmpty());

    companion.clearLogs();
    ASSERT_NO_FATAL_FAILURE(openSheet());
    ASSERT_NO_FATAL_FAILURE(searchAndPick());
    ASSERT_NO_FATAL_FAILURE(type(field, QStringLiteral("010-2222-3333")));
    EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("pendingChip")) && shown(QStringLiteral("groupNote")); }, 3000));
    ASSERT_NO_FATAL_FAILURE(send(QStringLiteral("on my way")));
    EXPECT_TRUE(companion.receivedPayloads("sms.send").isEmpty());
    ASSERT_EQ(companion.receivedPayloads("sms.sendGroup").size(), 1);
    EXPECT_EQ(companion.receivedPayloads("sms.sendGroup").constFirst().value("addresses").toArray(),
              (QJsonArray{"010-9876-5432", "010-2222-3333"}));
}

// The new-message sheet at both window sizes: the photo button, "나중에 보내기", the photo's note,
// "취소" and "보내기" stand in one row inside the sheet, in that order, none over another, and the
// note reads whole; the time row stands above them.
TEST_F(ControlsWindowTest, TheSheetsButtonsShareOneRowWithThePhotosNote)
{
    const QString photo = folder.filePath(QStringLiteral("photo.png"));
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(DailyPhone::picture(QSize(40, 30), Qt::green, "PNG"));
    file.close();
    PhotoChooser::setChoice([&] { return std::optional<QString>(photo); });
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("messages")));
    // What keeps these controls from standing in one row inside the sheet, in this order.
    const auto rowFaults = [&](const QStringList &names) {
        QStringList faults;
        const QRectF sheet = sceneRect(popupContent(QStringLiteral("composeSheet")));
        QList<QRectF> areas;
        for (const QString &name : names) {
            QQuickItem *item = shownItem(name);
            if (!item)
                return QStringList{name + QStringLiteral(" is not shown")};
            areas.append(sceneRect(item));
            if (!sheet.contains(areas.last()))
                faults << name + QStringLiteral(" lies outside the sheet");
        }
        for (qsizetype i = 1; i < areas.size(); ++i) {
            if (areas[i - 1].right() > areas[i].left())
                faults << names[i - 1] + QStringLiteral(" reaches over ") + names[i];
            if (std::max(areas[0].top(), areas[i].top()) >= std::min(areas[0].bottom(), areas[i].bottom()))
                faults << names[i] + QStringLiteral(" is not on the row of ") + names[0];
        }
        return faults;
    };
    // Once laid out, as the user sees them.
    const auto inOneRow = [&](const QStringList &names) {
        const bool laidOut = waitUntil([&] { return rowFaults(names).isEmpty(); }, 3000);
        EXPECT_TRUE(laidOut) << rowFaults(names).join(QStringLiteral("; ")).toStdString();
        return laidOut;
    };

    for (const QSize size : {QSize(1100, 720), QSize(940, 620)}) {
        SCOPED_TRACE(size.width());
        mainWindow->resize(size);
        ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("newMessageButton"))));
        ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("composeSheet")); }));
        const QStringList buttons{"attachPhoto", "scheduleToggle", "composeCancel", "composeSubmit"};
        inOneRow(buttons);
        ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("scheduleToggle"))));
        ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("fireDateField")); }));
        inOneRow(buttons);
        EXPECT_TRUE(waitUntil([&] {
            return sceneRect(shownItem(QStringLiteral("timeRow"))).bottom() <= sceneRect(shownItem(QStringLiteral("attachPhoto"))).top();
        }, 3000)) << "the time row is not above the buttons";

        ASSERT_NO_FATAL_FAILURE(clickText(QStringLiteral("김민지"), shownItem(QStringLiteral("recipientResults"))));
        ASSERT_NO_FATAL_FAILURE(clickText(QStringLiteral("박서준"), shownItem(QStringLiteral("recipientResults"))));
        ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("attachPhoto"))));
        ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("photoScheduleNote")); }));
        EXPECT_FALSE(shown(QStringLiteral("timeRow")));
        inOneRow({"attachPhoto", "scheduleToggle", "photoScheduleNote", "composeCancel", "composeSubmit"});
        QQuickItem *note = shownItem(QStringLiteral("photoScheduleNote"));
        EXPECT_EQ(note->property("text").toString(), QStringLiteral("사진이 첨부되면 예약을 쓸 수 없어요"));
        EXPECT_FALSE(note->property("truncated").toBool());
        EXPECT_LE(note->property("contentHeight").toReal(), note->height() + 0.5);
        EXPECT_TRUE(shownItem(QStringLiteral("composeSubmit"))->isEnabled());
        QTest::keyClick(mainWindow, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !popupOpened(QStringLiteral("composeSheet")); }));
    }
    PhotoChooser::setChoice({});
}

// The apps section: while "삭제" asks, a click on another app's tile outside the question opens
// nothing on the phone, and the question stays until it is answered. It asks in the app's name.
TEST_F(ControlsWindowTest, ADialogTakesTheClicksOverTheTilesBeneathIt)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("apps")));
    ASSERT_TRUE(waitUntil([&] { return shownItems(mainWindow->contentItem(), QStringLiteral("appTile")).size() == 4; }, 20000));
    const QList<QQuickItem *> tiles = shownItems(mainWindow->contentItem(), QStringLiteral("appTile"));
    QTest::mouseMove(mainWindow, centreOf(tiles.first()));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("uninstallButton"), tiles.first()); }, 5000));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("uninstallButton"), tiles.first())));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("uninstallDialog")); }));
    // The question takes the particle the app's name takes.
    const std::map<QString, QString> questions{{QStringLiteral("네이버"), QStringLiteral("‘네이버’를 삭제할까요?")},
                                               {QStringLiteral("카카오톡"), QStringLiteral("‘카카오톡’을 삭제할까요?")},
                                               {QStringLiteral("캘린더"), QStringLiteral("‘캘린더’를 삭제할까요?")},
                                               {QStringLiteral("쿠팡"), QStringLiteral("‘쿠팡’을 삭제할까요?")}};
    EXPECT_TRUE(shownText(questions.at(tiles.first()->property("label").toString())));
    simulator.clearInvocations();

    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, centreOf(tiles.last()));
    QTest::qWait(1000);
    EXPECT_EQ(adbCommandsWith(QStringLiteral("monkey")), 0) << "the app beneath the question was opened";
    EXPECT_TRUE(popupOpened(QStringLiteral("uninstallDialog")));
}

// A call comes while "이 번호로 전화를 걸까요?" waits: the call's panel covers the question and the
// keys beneath, takes the clicks, and the question waits beneath it until the call is over.
TEST_F(ControlsWindowTest, TheCallPanelCoversTheQuestionLeftOpen)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("calls")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("key-0")); }));
    for (const QChar digit : QStringLiteral("01055512345"))
        ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("key-") + digit)));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("dialButton"))));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("confirmDialDialog")); }));
    const QRectF question = sceneRect(popup(QStringLiteral("confirmDialDialog"))->property("contentItem").value<QQuickItem *>());
    QList<QRectF> keys;
    for (const char *key : {"key-3", "key-6", "key-9", "key-#"})
        keys.append(sceneRect(shownItem(QString::fromLatin1(key))));

    companion.push("call.state", {{"state", "ringing"}, {"number", "01098765432"}, {"name", "엄마"}, {"incoming", true}});
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("answerButton")) && shownText(QStringLiteral("수신 전화…")); }));
    QTest::qWait(800);
    const QImage picture = mainWindow->grabWindow();
    const QColor panel = picture.pixelColor(4, picture.height() / 2);
    const QRectF panelContent = sceneRect(shownItem(QStringLiteral("callerName"))->parentItem());
    for (const QRectF &area : keys + QList<QRectF>{question}) {
        int through = 0;
        for (int y = int(area.top()); y < int(area.bottom()); ++y)
            for (int x = int(area.left()); x < int(area.right()); ++x)
                through += !panelContent.contains(QPointF(x, y)) && picture.pixelColor(x, y) != panel ? 1 : 0;
        EXPECT_EQ(through, 0) << "what lies under the panel shows through at " << area.x() << "," << area.y();
    }

    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("answerButton"))));
    EXPECT_TRUE(waitUntil([&] { return !companion.receivedPayloads("call.answer").isEmpty(); }, 5000));
    companion.push("call.state", {{"state", "disconnected"}, {"number", "01098765432"}});
    ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("answerButton")); }));
    EXPECT_TRUE(popupOpened(QStringLiteral("confirmDialDialog")));
    EXPECT_TRUE(companion.receivedPayloads("call.dial").isEmpty());
}

// During a call the keys go to the call's panel and to nothing beneath it: not to the question
// "이 번호로 전화를 걸까요?" left open, not to the sidebar, not to the contact being edited.
TEST_F(ControlsWindowTest, KeysUnderTheCallPanelReachNothing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const auto duringACall = [&](const QList<Qt::Key> &keys) {
        companion.push("call.state", {{"state", "active"}, {"number", "01098765432"}, {"name", "엄마"}, {"incoming", true}});
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("hangUpButton")); }));
        QTest::qWait(300);
        for (const Qt::Key key : keys)
            QTest::keyClick(mainWindow, key);
        QTest::qWait(500);
        companion.push("call.state", {{"state", "disconnected"}, {"number", "01098765432"}});
        ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("hangUpButton")); }));
    };

    // A sheet takes the keyboard as it opens, gives it to the call and has it back after.
    const auto keyboardIn = [&](const QString &popupName) {
        QQuickItem *sheet = popup(popupName)->property("contentItem").value<QQuickItem *>()->parentItem();
        QQuickItem *focused = mainWindow->activeFocusItem();
        return focused == sheet || sheet->isAncestorOf(focused);
    };
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("messages")));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("newMessageButton"))));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("composeSheet")); }));
    EXPECT_TRUE(waitUntil([&] { return keyboardIn(QStringLiteral("composeSheet")); }, 3000));
    ASSERT_NO_FATAL_FAILURE(duringACall({Qt::Key_Tab, Qt::Key_Space}));
    EXPECT_TRUE(waitUntil([&] { return keyboardIn(QStringLiteral("composeSheet")); }, 3000));
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !popupOpened(QStringLiteral("composeSheet")); }));

    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("calls")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("key-0")); }));
    ASSERT_NO_FATAL_FAILURE(duringACall({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}));
    EXPECT_TRUE(shownItem(QStringLiteral("screen-calls"))) << "a key beneath the call changed the section";

    for (const QChar digit : QStringLiteral("01055512345"))
        ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("key-") + digit)));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("dialButton"))));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("confirmDialDialog")); }));
    ASSERT_NO_FATAL_FAILURE(duringACall({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Space}));
    EXPECT_TRUE(companion.receivedPayloads("call.dial").isEmpty()) << "the question beneath the call was answered";
    EXPECT_TRUE(popupOpened(QStringLiteral("confirmDialDialog")));
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !popupOpened(QStringLiteral("confirmDialDialog")); }));

    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("segmentedSwitchSegment1"))));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("newContactButton")) && !shownItem(QStringLiteral("dialButton")); }));
    ASSERT_NO_FATAL_FAILURE(clickText(QStringLiteral("김민지")));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("contactEditor")) && shownItem(QStringLiteral("nameField")); }));
    QQuickItem *name = shownItem(QStringLiteral("nameField"));
    ASSERT_NO_FATAL_FAILURE(click(name));
    ASSERT_TRUE(name->hasActiveFocus());
    ASSERT_NO_FATAL_FAILURE(duringACall({Qt::Key_X, Qt::Key_Y, Qt::Key_Z}));
    EXPECT_EQ(name->property("text").toString(), QStringLiteral("김민지"));
    // The editor has the keyboard again once the call is over.
    EXPECT_TRUE(waitUntil([&] { return name->hasActiveFocus(); }, 3000));
}

// A chat app's card shows its newest time until the pointer is over it; then the button that
// clears them all stands there. Its reply is the message composer, with the quick replies.
TEST_F(ControlsWindowTest, NotificationCardShowsItsTimeAndRepliesOfferQuickReplies)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openNotifications());
    QQuickItem *card = find(QStringLiteral("card_com.kakao.talk"));
    QTest::mouseMove(mainWindow, QPoint(mainWindow->width() - 5, mainWindow->height() - 5));
    QQuickItem *time = findQuickItem(card, QStringLiteral("cardTime"));
    QQuickItem *clearAll = findQuickItem(card, QStringLiteral("clearAppButton"));
    ASSERT_TRUE(time && clearAll);
    EXPECT_TRUE(waitUntil([&] { return time->isVisible() && !time->property("text").toString().isEmpty(); }, 5000));
    EXPECT_EQ(clearAll->opacity(), 0.0);
    QTest::mouseMove(mainWindow, centreOf(findQuickItem(card, QStringLiteral("cardAppName"))));
    EXPECT_TRUE(waitUntil([&] { return clearAll->opacity() == 1.0 && !time->isVisible(); }, 5000));

    QQuickItem *row = findQuickItem(card, QStringLiteral("row_k1"));
    ASSERT_NO_FATAL_FAILURE(click(findQuickItem(row, QStringLiteral("replyButton"))));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("replyComposer"), row); }));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("quickReplyButton"), row)));
    const QString reply = QStringLiteral("곧 도착해요");
    ASSERT_NO_FATAL_FAILURE(clickText(reply));
    EXPECT_TRUE(waitUntil([&] { return shownTextOf(QStringLiteral("composerField")) == reply; }, 5000));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("composerSend"), row)));
    ASSERT_TRUE(waitUntil([&] { return !companion.receivedPayloads("notif.reply").isEmpty(); }, 5000));
    EXPECT_EQ(companion.receivedPayloads("notif.reply").first(), (QJsonObject{{"key", "k1"}, {"text", reply}}));
    EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("replySent")); }, 5000));
}

// A row that opens on the phone is tinted with the accent while the pointer is over it, and
// untinted otherwise. A row's time is in the small type of the card's time, and the app's name
// in the card's header is smaller than a row's title.
TEST_F(ControlsWindowTest, ARowUnderThePointerTakesTheAccentTint)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openNotifications());
    QQuickItem *hovered = find(QStringLiteral("row_k1"));
    QQuickItem *other = find(QStringLiteral("row_k2"));
    QQuickItem *card = find(QStringLiteral("card_com.kakao.talk"));
    // The colours of the app's look, as the card reads them.
    const auto themeColour = [&](const char *name) {
        QQmlExpression colour(qmlContext(card), card, QStringLiteral("Theme.") + QString::fromLatin1(name));
        return colour.evaluate().value<QColor>();
    };
    const QColor surface = themeColour("surface");
    const QColor accent = themeColour("brandAccent");
    ASSERT_TRUE(surface.isValid() && accent.isValid());
    const auto blend = [](QColor under, QColor over, double alpha) {
        return QColor::fromRgbF(under.redF() + (over.redF() - under.redF()) * alpha,
                                under.greenF() + (over.greenF() - under.greenF()) * alpha,
                                under.blueF() + (over.blueF() - under.blueF()) * alpha);
    };
    // A blank spot of a row: the right end of its bottom margin.
    const auto shownAt = [&](QQuickItem *row) {
        const QPointF spot = row->mapToScene(QPointF(row->width() - 60, row->height() - 3));
        return mainWindow->grabWindow().pixelColor(spot.toPoint());
    };
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 && std::abs(a.blue() - b.blue()) <= 2;
    };

    QTest::mouseMove(mainWindow, centreOf(findQuickItem(hovered, QStringLiteral("rowTitle"))));
    ASSERT_TRUE(waitUntil([&] { return hovered->property("hovering").toBool(); }, 5000));
    const QColor tinted = blend(surface, accent, 0.06);
    EXPECT_TRUE(waitUntil([&] { return near(shownAt(hovered), tinted); }, 3000))
        << shownAt(hovered).name().toStdString() << " for " << tinted.name().toStdString();
    EXPECT_TRUE(near(shownAt(other), surface)) << shownAt(other).name().toStdString();

    const auto fontOf = [&](QQuickItem *under, const char *name) {
        QQuickItem *text = findQuickItem(under, QString::fromLatin1(name));
        EXPECT_TRUE(text) << name << " is not shown";
        return text ? text->property("font").value<QFont>() : QFont();
    };
    EXPECT_EQ(fontOf(other, "rowTime").pixelSize(), fontOf(card, "cardTime").pixelSize());
    EXPECT_LT(fontOf(card, "cardAppName").pixelSize(), fontOf(other, "rowTitle").pixelSize());
}

// A notification row counts as under the pointer wherever the pointer is over it: over its "×",
// its "답장" and its reply field the "×" stays, the time stays away and the row stays lit.
TEST_F(ControlsWindowTest, ARowStaysHoveredOverItsOwnControls)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openNotifications());
    QQuickItem *row = find(QStringLiteral("row_k1"));
    QQuickItem *dismiss = findQuickItem(row, QStringLiteral("rowDismissButton"));
    const auto hoveredOver = [&](QQuickItem *place) {
        QTest::mouseMove(mainWindow, centreOf(place));
        return waitUntil([&] { return row->property("hovering").toBool() && dismiss->opacity() == 1.0; }, 3000);
    };
    EXPECT_TRUE(hoveredOver(findQuickItem(row, QStringLiteral("rowTitle"))));
    EXPECT_TRUE(hoveredOver(dismiss));
    EXPECT_TRUE(hoveredOver(findQuickItem(row, QStringLiteral("replyButton"))));
    ASSERT_NO_FATAL_FAILURE(click(findQuickItem(row, QStringLiteral("replyButton"))));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("replyComposer"), row); }));
    EXPECT_TRUE(hoveredOver(shownItem(QStringLiteral("composerField"), row)));
    QTest::mouseMove(mainWindow, QPoint(mainWindow->width() - 5, mainWindow->height() - 5));
    EXPECT_TRUE(waitUntil([&] { return !row->property("hovering").toBool() && dismiss->opacity() == 0.0; }, 3000));
}

// Buttons whose work is done outside the app say what became of it: a settings page that cannot
// open, a test notification nobody takes; the settings say why notifications cannot show.
TEST_F(ControlsWindowTest, ButtonsSayWhatBecameOfTheirWork)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("help")));
    struct Lesson
    {
        const char *card, *button, *said;
    };
    for (const Lesson &lesson : {Lesson{"tutorialCard-cameraExtension", "카메라 설정 열기",
                                        "카메라 설정을 열 프로그램이 이 컴퓨터에 없어요. 데스크톱의 설정 앱에서 직접 열어 주세요."},
                                 Lesson{"tutorialCard-micDriver", "소리 설정에서 확인",
                                        "소리 설정을 열 프로그램이 이 컴퓨터에 없어요. 데스크톱의 설정 앱에서 직접 열어 주세요."}}) {
        ASSERT_NO_FATAL_FAILURE(click(shownItem(QString::fromLatin1(lesson.card))));
        ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("tutorialSheet")); }));
        ASSERT_NO_FATAL_FAILURE(clickText(QString::fromUtf8(lesson.button)));
        EXPECT_TRUE(waitUntil([&] { return shownText(QString::fromUtf8(lesson.said)); }, 5000)) << lesson.button;
        QTest::keyClick(mainWindow, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !popupOpened(QStringLiteral("tutorialSheet")); }));
    }

    // No notification server answers on this machine's bus.
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("settings")));
    ASSERT_NO_FATAL_FAILURE(clickText(QStringLiteral("테스트 알림 보내기")));
    EXPECT_TRUE(waitUntil([&] {
        return shownText(QStringLiteral("데스크톱 알림 서버가 받지 않아 테스트 알림을 보내지 못했어요."));
    }, 10000));
    ASSERT_TRUE(waitUntil([&] { return shownText(QStringLiteral("시스템 설정에서 켜기")); }, 10000));
    // The warning names the cause: no server, not notifications turned off.
    EXPECT_TRUE(shownText(QStringLiteral("데스크톱 알림 서버가 없어요")));
    ASSERT_NO_FATAL_FAILURE(clickText(QStringLiteral("시스템 설정에서 켜기")));
    EXPECT_TRUE(waitUntil([&] {
        return shownText(QStringLiteral("알림 설정을 열 프로그램이 이 컴퓨터에 없어요. 데스크톱의 설정 앱에서 직접 열어 주세요."));
    }, 5000));
}

// A photo saved from the gallery goes to the folder the settings name "다운로드", and the gallery
// says so by that name.
TEST_F(ControlsWindowTest, ASavedPhotosFolderHasTheNameTheSettingsGiveIt)
{
    simulator.writePhoneFile(phone, QStringLiteral("/sdcard/DCIM/Camera/20261201_101500.jpg"),
                             DailyPhone::picture(QSize(400, 300), QColor(90, 140, 200), "JPG"));
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("settings")));
    const QString folder = shownItem(QStringLiteral("galleryFolder"))->property("value").toString();
    EXPECT_EQ(folder, QStringLiteral("다운로드"));

    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("gallery")));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("galleryCell")) && shownItem(QStringLiteral("galleryCell"))->property("hasFile").toBool(); }, 20000));
    QQuickItem *cell = shownItem(QStringLiteral("galleryCell"));
    QTest::mouseMove(mainWindow, centreOf(cell));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("saveButton"), cell); }, 5000));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("saveButton"), cell)));
    EXPECT_TRUE(waitUntil([&] { return shownTextOf(QStringLiteral("toastText")) == QStringLiteral("‘%1’ 폴더에 저장했어요").arg(folder); }, 10000))
        << shownTextOf(QStringLiteral("toastText")).toStdString();
}

// A bug report is said to be sent once the endpoint took it; one the endpoint did not take waits
// and is said to. The report names the computer.
TEST_F(ControlsWindowTest, ABugReportIsSaidSentOnlyOnceTheEndpointTookIt)
{
    LocalHttpReceiver endpoint(503);
    UserDefaults::standard().set(QString::fromLatin1(CrashReporting::dsnKey),
                                 QStringLiteral("http://publickey@127.0.0.1:%1/7").arg(endpoint.port()));
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("settings")));
    const auto sendReport = [&] {
        ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("bugReportButton"))));
        ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("bugReportSheet")); }));
        QQuickItem *sheet = popupContent(QStringLiteral("bugReportSheet"));
        ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("sendButton"), sheet)->isEnabled(); }, 10000));
        const QString diagnostics = shownItem(QStringLiteral("diagnosticsText"), sheet)->property("text").toString();
        EXPECT_TRUE(diagnostics.contains(QStringLiteral("\n컴퓨터: ")));
        EXPECT_FALSE(diagnostics.contains(QStringLiteral("컴퓨터: unknown"))) << diagnostics.toStdString();
        ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("sendButton"), sheet)));
        ASSERT_TRUE(waitUntil([&] { return !popupOpened(QStringLiteral("bugReportSheet")); }));
    };

    ASSERT_NO_FATAL_FAILURE(sendReport());
    EXPECT_TRUE(waitUntil([&] {
        return shownTextOf(QStringLiteral("bugReportStatus"))
               == QStringLiteral("버그 리포트를 아직 보내지 못했어요. 저장해 두었다가 다음에 Quorvanta를 시작할 때 다시 보내요.");
    }, 15000)) << shownTextOf(QStringLiteral("bugReportStatus")).toStdString();
    EXPECT_FALSE(shownText(QStringLiteral("버그 리포트를 보냈어요. 고마워요!")));

    // The endpoint takes the report only after the page was read: until then it is on its way.
    endpoint.setStatus(200);
    endpoint.hold();
    const qsizetype earlier = endpoint.requests().size();
    ASSERT_NO_FATAL_FAILURE(sendReport());
    ASSERT_TRUE(waitUntil([&] { return endpoint.requests().size() > earlier; }, 15000));
    EXPECT_EQ(shownTextOf(QStringLiteral("bugReportStatus")), QStringLiteral("버그 리포트를 보내는 중…"));
    endpoint.release();
    EXPECT_TRUE(waitUntil([&] {
        return shownTextOf(QStringLiteral("bugReportStatus")) == QStringLiteral("버그 리포트를 보냈어요. 고마워요!");
    }, 15000)) << shownTextOf(QStringLiteral("bugReportStatus")).toStdString();
}

// A double-click on a folder opens it; the second click lands on the file that took the folder's
// place and saves nothing.
TEST_F(ControlsWindowTest, DoubleClickingAFolderOpensItAndSavesNothing)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("files")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("row-Documents")); }, 20000));
    const QPoint folder = centreOf(find(QStringLiteral("row-Documents")));
    ASSERT_EQ(find(QStringLiteral("row-Documents"))->y(), 0) << "the folder is the first row";
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, folder, mainWindow->mapToGlobal(folder), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(mainWindow, &event);
    };
    // What the window gets from a double-click, the folder's files arriving between the clicks.
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("row-가계부.txt")); }, 5000));
    ASSERT_TRUE(sceneRect(find(QStringLiteral("row-가계부.txt"))).contains(folder));
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    QTest::qWait(1500);
    EXPECT_EQ(adbCommandsWith(QStringLiteral("pull")), 0);
    const QDir downloads(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    EXPECT_FALSE(downloads.exists(QStringLiteral("가계부.txt")));
}

// Without the server file that runs on the phone, mirroring and the webcam say to install the
// app again (not how a developer fetches it), and the webcam does not try again and again.
TEST_F(ControlsWindowTest, AMissingServerFileIsToldInTheUsersWords)
{
    ASSERT_NO_FATAL_FAILURE(start());
    const QString missing = QStringLiteral("휴대폰에서 실행할 미러링 서버 파일이 설치되어 있지 않아요. Quorvanta를 다시 설치해 주세요.");
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("mirror")));
    EXPECT_TRUE(waitUntil([&] { return shownText(missing); }, 20000));

    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("webcam")));
    QStringList loading;
    const bool failed = waitUntil([&] {
        if (const QString text = shownTextOf(QStringLiteral("loadingText")); !text.isEmpty() && !loading.contains(text))
            loading.append(text);
        return shown(QStringLiteral("failedState"));
    }, 20000);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(shownText(missing + QStringLiteral("\n(카메라 미러링은 Android 12 이상에서 지원돼요.)")));
    // Shown and still shown a while later: no reconnect comes.
    QTest::qWait(2 * 1500 + 500);
    EXPECT_TRUE(shown(QStringLiteral("failedState")));
    // The first open may fail before its text is seen; no reconnect text is ever shown.
    for (const QString &text : loading)
        EXPECT_EQ(text, QStringLiteral("카메라를 여는 중…"));
}

// An app window whose screen the phone did not make asks to try again or open the app on the
// phone, not to check for an Android version the phone is past.
TEST_F(ControlsWindowTest, AnAppWindowWithoutItsScreenOffersTheWaysOn)
{
    ASSERT_NO_FATAL_FAILURE(start());
    simulator.setMirroringServer(phone, {{"width", 640}, {"height", 360}, {"fps", 30}, {"frames", 30}, {"loop", true},
                                         {"audio", "unavailable"}});
    simulator.setFault(QStringLiteral("-s %1 shell dumpsys display").arg(serial), 0, QStringLiteral("Display Devices: size=1\n"), {});
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("apps")));
    ASSERT_TRUE(waitUntil([&] { return !shownItems(mainWindow->contentItem(), QStringLiteral("appTile")).isEmpty(); }, 20000));
    QQuickItem *tile = shownItems(mainWindow->contentItem(), QStringLiteral("appTile")).first();
    QTest::mouseMove(mainWindow, centreOf(tile));
    ASSERT_TRUE(waitUntil([&] { return shownItem(QStringLiteral("openWindowButton"), tile); }, 5000));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("openWindowButton"), tile)));
    QQuickWindow *appWindow = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        appWindow = shownWindow(QStringLiteral("appWindow"));
        return appWindow && shown(QStringLiteral("openOnPhoneButton"), appWindow);
    }, 30000));
    QQuickItem *failure = shownText(QStringLiteral("휴대폰에 새 화면이 만들어지지 않았어요. 다시 시도하거나 ‘폰 화면으로 열기’로 휴대폰에서 열어 주세요."),
                                    appWindow->contentItem());
    EXPECT_TRUE(failure);
    appWindow->close();
}

// With no PipeWire to reach, "웹캠·마이크로 사용" says so on its card, and the microphone is not
// said to be installed.
TEST_F(ControlsWindowTest, AWebcamSetUpWithoutPipeWireSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(start());
    simulator.setMirroringServer(phone, {{"width", 640}, {"height", 360}, {"fps", 30}, {"frames", 30}, {"loop", true},
                                         {"audio", "unavailable"}});
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("webcam")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("setupCard")); }, 20000));
    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("primaryButton"), shownItem(QStringLiteral("setupCard")))));
    const QString unreachable = QStringLiteral("PipeWire(데스크톱의 영상·소리 서버)에 연결하지 못해 가상 카메라를 켜지 못했어요. "
                                               "PipeWire가 실행 중인지 확인해 주세요.");
    EXPECT_TRUE(waitUntil([&] { return shownTextOf(QStringLiteral("setupProblem")) == unreachable; }, 60000))
        << shownTextOf(QStringLiteral("setupProblem")).toStdString();

    ASSERT_NO_FATAL_FAILURE(click(shownItem(QStringLiteral("settingsItem"))));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("settingsPopup")); }));
    EXPECT_TRUE(waitUntil([&] {
        return shownTextOf(QStringLiteral("micFailure"))
               == QStringLiteral("PipeWire(데스크톱의 소리 서버)에 연결하지 못했어요. PipeWire가 실행 중인지 확인해 주세요.");
    }, 10000));
    EXPECT_FALSE(shown(QStringLiteral("micRestartRow")));
}

} // namespace
