#include "ChangingScreen.h"
#include "MainWindowBench.h"
#include "ScreenInspector.h"

#include "app/AppParts.h"
#include "app/CompanionBridge.h"
#include "messages/ScheduleStore.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString serial = QStringLiteral("R5CT10ABCDE");
const QString phone = QStringLiteral("galaxy");
const QString code = QStringLiteral("ABCD2345EFGH");

QList<QString> qmlWarnings;
QtMessageHandler previousHandler = nullptr;

void recordQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString file = QString::fromUtf8(context.file ? context.file : "");
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
    if (warning && (file.endsWith(QStringLiteral(".qml")) || message.contains(QStringLiteral(".qml:"))))
        qmlWarnings << message;
    previousHandler(type, context, message);
}

QByteArray picture(const QSize &size, QColor colour, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A phone in daily use: five conversations, six notifications from three apps, calls, contacts,
// apps, music and photos.
QJsonObject phoneState()
{
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    const double hour = 3600000.0;
    const double day = 24 * hour;
    const auto thread = [](const char *id, const char *address, const char *name, const char *snippet, double date,
                           int unread) {
        return QJsonObject{{"threadId", id}, {"address", address}, {"name", name}, {"snippet", snippet},
                           {"date", date}, {"unread", unread}};
    };
    const auto message = [](const char *id, const char *body, double date, bool outgoing) {
        return QJsonObject{{"id", id}, {"body", body}, {"date", date}, {"outgoing", outgoing}, {"attachments", QJsonArray{}}};
    };
    const auto notification = [now](const char *key, const char *package, const char *app, const char *title,
                                    const char *text, double ago) {
        return QJsonObject{{"key", key}, {"package", package}, {"app", app}, {"title", title}, {"text", text},
                           {"postTime", now - ago}};
    };
    const auto call = [](const char *number, const char *name, int type, double date, int duration) {
        return QJsonObject{{"number", number}, {"name", name}, {"type", type}, {"date", date}, {"duration", duration}};
    };
    return QJsonObject{
        {"battery", 76},
        {"charging", false},
        {"threads", QJsonArray{thread("1", "01023456789", "김민지", "내일 점심 같이 먹을래?", now - 0.5 * hour, 2),
                               thread("2", "01098765432", "엄마", "집에 도착하면 연락해", now - 5 * hour, 0),
                               thread("3", "15881234", "", "[Web발신] 택배가 문 앞에 도착했습니다.", now - day, 0),
                               thread("4", "01055512345", "박서준", "회의 자료 보냈어요", now - 3 * day, 0),
                               thread("5", "01077778888", "이수민", "생일 축하해! 🎂", now - 20 * day, 1)}},
        {"messages", QJsonObject{{"1", QJsonArray{message("m1", "오늘 시간 돼?", now - 2 * hour, false),
                                                   message("m2", "응, 저녁에는 괜찮아", now - 1.5 * hour, true),
                                                   message("m3", "내일 점심 같이 먹을래?", now - 0.5 * hour, false)}},
                                 {"2", QJsonArray{message("n1", "집에 도착하면 연락해", now - 5 * hour, false)}}}},
        {"notifications", QJsonArray{
            notification("k1", "com.kakao.talk", "카카오톡", "김민지", "내일 점심 같이 먹을래?", 0.1 * hour),
            notification("k2", "com.kakao.talk", "카카오톡", "가족방", "엄마: 저녁 뭐 먹을까?", 0.4 * hour),
            notification("k3", "com.kakao.talk", "카카오톡", "박서준", "회의 자료 확인 부탁드려요", 2 * hour),
            notification("c1", "com.coupang.mobile", "쿠팡", "배송 완료", "주문하신 상품이 문 앞에 도착했어요", 3 * hour),
            notification("c2", "com.coupang.mobile", "쿠팡", "오늘의 특가", "지금 확인해 보세요", 6 * hour),
            notification("s1", "com.samsung.android.calendar", "캘린더", "팀 회의", "오후 3:00 · 회의실 A", 8 * hour)}},
        {"calls", QJsonArray{call("01023456789", "김민지", 1, now - hour, 312),
                             call("01098765432", "엄마", 3, now - 4 * hour, 0),
                             call("0212345678", "", 2, now - day, 45)}},
        {"contacts", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "김민지"}, {"number", "01023456789"},
                                            {"phones", QJsonArray{QJsonObject{{"value", "01023456789"}, {"label", "mobile"}},
                                                                  QJsonObject{{"value", "0212345678"}, {"label", "work"}}}},
                                            {"emails", QJsonArray{QJsonObject{{"value", "minji.kim@example.com"}, {"label", "work"}}}},
                                            {"org", "한빛출판"},
                                            {"note", "대학 동기. 생일은 3월 14일.\n땅콩 알레르기가 있어요.\n점심은 보통 12시 반에 먹어요.\n"
                                                     "회사 주소: 서울시 마포구 월드컵북로 12\n선물: 작년에 향수, 올해는 책"}},
                                QJsonObject{{"id", "c2"}, {"name", "엄마"}, {"number", "01098765432"}},
                                QJsonObject{{"id", "c3"}, {"name", "박서준"}, {"number", "01055512345"}},
                                QJsonObject{{"id", "c4"}, {"name", "이수민"}, {"number", "01077778888"}}}},
        {"apps", QJsonArray{QJsonObject{{"package", "com.kakao.talk"}, {"label", "카카오톡"}},
                            QJsonObject{{"package", "com.coupang.mobile"}, {"label", "쿠팡"}},
                            QJsonObject{{"package", "com.nhn.android.search"}, {"label", "네이버"}},
                            QJsonObject{{"package", "com.samsung.android.calendar"}, {"label", "캘린더"}}}},
        {"media", QJsonObject{{"hasSession", true}, {"playing", true}, {"title", "밤편지"}, {"artist", "아이유"},
                              {"album", "팔레트"}, {"app", "멜론"}}},
        {"dnd", QJsonObject{{"access", true}, {"filter", "all"}}},
    };
}

// The application as a user starts it: the real main window on the real bridge, with the phone
// plugged in and its companion app running.
class ScreenWalkTest : public ::testing::TestWithParam<QSize>, public MainWindowBench
{
protected:
    ScreenWalkTest()
        : MainWindowBench(phone)
    {
        bridgeDefaults = &UserDefaults::standard();
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {{"model", "SM_S918N"}}}});
        simulator.setProperties(phone, {{QStringLiteral("ro.serialno"), serial},
                                        {QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                        {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")},
                                        {QStringLiteral("ro.build.version.release"), QStringLiteral("14")}});
        for (int index = 1; index <= 6; ++index)
            simulator.writePhoneFile(phone, QStringLiteral("/sdcard/DCIM/Camera/2026120%1_101500.jpg").arg(index),
                                     picture(QSize(400, 300), QColor::fromHsv(index * 50, 160, 200), "JPG"));
        simulator.writePhoneFile(phone, QStringLiteral("/sdcard/Download/회의자료.pdf"), "%PDF-1.4");
        // What the phone's screen shows: a phone-sized screenshot for the devices page's card.
        QFile screen(simulator.stateDir() + QStringLiteral("/phones/") + phone + QStringLiteral("/screen.png"));
        if (screen.open(QIODevice::WriteOnly))
            screen.write(ChangingScreen::phoneScreen(1));
        screen.close();
        simulator.writePhoneFile(phone, QStringLiteral("/sdcard/Documents/메모.txt"), "장보기 목록");
        companion.install();
        companion.setCode(code);
        companion.setState(phoneState());
        companion.start();

        UserDefaults::standard().set(QStringLiteral("onboardingGuideShown"), true);
        UserDefaults::standard().set(QStringLiteral("crashReportDsn"), QString());
        previousHandler = qInstallMessageHandler(recordQmlWarnings);
    }

    ~ScreenWalkTest() override
    {
        qInstallMessageHandler(previousHandler);
        ScheduleStore::setQmlInstance(nullptr);
    }

    // The application's own neighbours in place of the stand-ins, around the bench's bridge.
    AppDelegate::Parts parts() override
    {
        AppDelegate::Parts bench = MainWindowBench::parts();
        return appParts(std::unique_ptr<CompanionBridge>(static_cast<CompanionBridge *>(bench.bridge.release())));
    }

    enum class Bridge { Connects, MayNotConnect };

    void start(Bridge bridgeExpected = Bridge::Connects)
    {
        ASSERT_NO_FATAL_FAILURE(loadMainWindow());
        mainWindow->resize(GetParam());
        delegate->applicationDidFinishLaunching();
        if (bridgeExpected == Bridge::Connects) {
            ASSERT_TRUE(bridgeConnects(30000)) << bridge().failureMessage().toStdString();
        }
    }

    QString sizeName() const { return QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height()); }

    // A text the user sees somewhere on the window.
    QQuickItem *shownText(const QString &text, QQuickItem *from = nullptr) const
    {
        QQuickItem *root = from ? from : mainWindow->contentItem();
        for (QQuickItem *child : root->childItems()) {
            if (!child->isVisible() || child->opacity() <= 0)
                continue;
            if (child->inherits("QQuickText") && child->property("text").toString() == text)
                return child;
            if (QQuickItem *found = shownText(text, child))
                return found;
        }
        return nullptr;
    }

    QQuickItem *named(const QString &objectName, QQuickItem *from = nullptr) const
    {
        QQuickItem *root = from ? from : mainWindow->contentItem();
        for (QQuickItem *child : root->childItems()) {
            if (child->isVisible() && child->objectName() == objectName)
                return child;
            if (QQuickItem *found = named(objectName, child))
                return found;
        }
        return nullptr;
    }

    static QQuickItem *scrollingPane(QQuickItem *item)
    {
        QQuickItem *pane = item->parentItem();
        while (pane && !pane->inherits("QQuickFlickable"))
            pane = pane->parentItem();
        return pane;
    }

    // Opens a section through its sidebar row and waits until it shows this text.
    void openSection(const QString &featureId, const QString &shows)
    {
        click(named(QStringLiteral("row-") + featureId));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownText(shows) && screenSettled(featureId); }, 20000))
            << featureId.toStdString() << " never showed " << shows.toStdString();
    }

    bool screenSettled(const QString &featureId) const
    {
        QQuickItem *screen = named(QStringLiteral("screen-") + featureId);
        return screen && screen->opacity() == 1.0;
    }

    // Reads what the window shows now, keeps its picture and fails on what a user could not read.
    void look(const QString &screen, QQuickWindow *shown = nullptr)
    {
        QQuickWindow &window = shown ? *shown : *mainWindow;
        waitUntilStill(window);
        ScreenInspector inspector(window);
        const QStringList problems = inspector.problems();
        const QString folder = qEnvironmentVariable("QUORVANTA_BUILD_DIR") + QStringLiteral("/screen-walk/") + sizeName();
        QDir().mkpath(folder);
        inspector.picture().save(QStringLiteral("%1/%2.png").arg(folder, screen));
        EXPECT_TRUE(problems.isEmpty()) << screen.toStdString() << ":\n" << problems.join('\n').toStdString();
        EXPECT_TRUE(qmlWarnings.isEmpty()) << screen.toStdString() << ":\n" << qmlWarnings.join('\n').toStdString();
        qmlWarnings.clear();
    }

    // Until two frames in a row are the same: what fades or slides in has arrived. A spinner never
    // stands still, so after a while the window is read as it is.
    // Frames are compared a few animation ticks apart, as two grabs within one tick are alike.
    static void waitUntilStill(QQuickWindow &window)
    {
        QImage previous = window.grabWindow();
        QElapsedTimer sincePrevious;
        sincePrevious.start();
        (void)QTest::qWaitFor([&] {
            if (sincePrevious.elapsed() < 100)
                return false;
            QImage frame = window.grabWindow();
            const bool still = frame == previous;
            previous = std::move(frame);
            sincePrevious.restart();
            return still;
        }, 3000);
    }

    // Opens a sheet or popup as a user does, looks at it, and closes it with Escape.
    void visitPopup(const QString &screen, QQuickItem *opener, const std::function<bool()> &shown)
    {
        click(opener);
        ASSERT_TRUE(QTest::qWaitFor(shown, 10000)) << screen.toStdString() << " did not open";
        look(screen);
        QTest::keyClick(mainWindow, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(); }, 10000)) << screen.toStdString() << " did not close";
    }
};

// The messages section as a user opens it: every conversation row shows its name, snippet and date.
TEST_P(ScreenWalkTest, MessagesShowItsConversations)
{
    start();
    openSection("messages", "김민지");
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownText("이수민") && shownText("내일 점심 같이 먹을래?"); }, 10000));
    look("messages");
}

// Every section of the main window as a user goes through them with a phone in daily use.
TEST_P(ScreenWalkTest, EverySectionReads)
{
    start();
    const QList<std::pair<QString, QString>> sections{
        {"devices", "내 휴대폰"}, {"notifications", "카카오톡"}, {"calls", "엄마"},   {"messages", "김민지"},
        {"mirror", "화면 미러링"}, {"webcam", "웹캠 · 마이크"}, {"apps", "네이버"}, {"gallery", "갤러리"},
        {"media", "밤편지"},       {"files", "파일"},           {"help", "튜토리얼"}, {"settings", "설정"}};
    for (const auto &[featureId, shows] : sections) {
        ASSERT_NO_FATAL_FAILURE(openSection(featureId, shows));
        if (featureId == "gallery") {
            ASSERT_TRUE(QTest::qWaitFor([&] { return named("galleryCell"); }, 20000)) << "no photos shown";
        }
        look(featureId);
    }
}

// The sheets and popups a user opens from the sections.
TEST_P(ScreenWalkTest, SheetsRead)
{
    start();
    openSection("messages", "김민지");
    visitPopup("compose-sheet", named("newMessageButton"), [&] { return popupOpened("composeSheet"); });
    visitPopup("scheduled-list", named("scheduledButton"), [&] { return popupOpened("scheduledSheet"); });
    openSection("notifications", "카카오톡");
    visitPopup("notification-settings", named("notificationSettingsButton"),
               [&] { return popupOpened("notificationSettingsPopup"); });
    visitPopup("mute-keywords", named("muteKeywordsButton"), [&] { return popupOpened("muteKeywordsPopup"); });
    openSection("calls", "엄마");
    click(named("segmentedSwitchSegment1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownText("김민지") && !shownText("최근 통화"); }, 10000));
    look("contacts");
    // A contact with a memo: the sheet as it opens, then scrolled down to the whole memo.
    click(shownText("김민지"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpened("contactEditor") && named("noteField"); }, 10000));
    look("contact-editor");
    QQuickItem *memo = named("noteField");
    scrollIntoView(memo);
    EXPECT_LE(memo->implicitHeight(), memo->height()) << "the memo's text runs past its field";
    const QRectF memoShown = memo->mapRectToItem(scrollingPane(memo), QRectF(0, 0, memo->width(), memo->height()));
    EXPECT_TRUE(QRectF(QPointF(), scrollingPane(memo)->size()).contains(memoShown)) << "the memo cannot be scrolled whole into view";
    look("contact-editor-memo");
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popupOpened("contactEditor"); }, 10000));
    openSection("webcam", "웹캠 · 마이크");
    visitPopup("webcam-settings", named("settingsItem"), [&] { return popupOpened("settingsPopup"); });
    openSection("settings", "설정");
    visitPopup("bug-report", named("bugReportButton"), [&] { return popupOpened("bugReportSheet"); });
    openSection("gallery", "갤러리");
    // A picture opens once its file is on the computer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return named("galleryCell") && named("galleryCell")->property("hasFile").toBool(); }, 20000));
    visitPopup("photo-preview", named("galleryCell"), [&] { return popupOpened("previewSheet"); });
    openSection("devices", "내 휴대폰");
    visitPopup("pairing-sheet", named("addDeviceButton"), [&] { return popupOpened("pairingSheet"); });
}

// Every lesson of the tutorials section.
TEST_P(ScreenWalkTest, TutorialsRead)
{
    start();
    openSection("help", "튜토리얼");
    for (const QString lesson : {"connect", "cameraExtension", "micDriver"}) {
        click(named("tutorialCard-" + lesson));
        ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpened("tutorialSheet"); }, 10000)) << lesson.toStdString();
        // A lesson plays its steps by itself; its sheet is read as it opens.
        look(QStringLiteral("tutorial-%1").arg(lesson));
        QTest::keyClick(mainWindow, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popupOpened("tutorialSheet"); }, 10000)) << lesson.toStdString();
    }
}

// The separate settings window.
TEST_P(ScreenWalkTest, SettingsWindowReads)
{
    start();
    auto *settings = mainWindow->findChild<QQuickWindow *>(QStringLiteral("settings"));
    ASSERT_TRUE(settings);
    QMetaObject::invokeMethod(settings, "open");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    ASSERT_TRUE(QTest::qWaitFor([&] { return find(QStringLiteral("settingsPage"), settings); }, 10000));
    look("settings-window", settings);
}

// A screen that needs the companion app when the remembered connection code is wrong: the code
// as entered and why it did not connect.
TEST_P(ScreenWalkTest, WrongConnectionCodeReads)
{
    keyringCode = QStringLiteral("WRNG-CODE-2345");
    start(Bridge::MayNotConnect);
    openSection("notifications", "컴패니언 앱과 연결하기");
    ASSERT_TRUE(QTest::qWaitFor([&] { return named("failureLabel"); }, 30000)) << "no reason shown";
    look("bridge-wrong-code");
}

// The welcome page and its guide with no phone plugged in.
TEST_P(ScreenWalkTest, WelcomeReads)
{
    simulator.setTransports({});
    start(Bridge::MayNotConnect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return named("welcomeView") && named("guideLink"); }, 20000));
    look("welcome");
    visitPopup("welcome-guide", named("guideLink"), [&] { return popupOpened("welcomeGuideSheet"); });
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenWalkTest, ::testing::Values(QSize(1100, 720), QSize(940, 620)),
                         [](const auto &info) { return QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString(); });

} // namespace
