#include "ChangingScreen.h"
#include "DailyPhone.h"
#include "MainWindowBench.h"
#include "ScreenInspector.h"

#include "app/AppParts.h"
#include "app/CompanionBridge.h"
#include "messages/ScheduleStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString serial = QStringLiteral("R5CT10ABCDE");
const QString phone = QStringLiteral("galaxy");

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

// The application as a user starts it: the real main window on the real bridge, with the phone
// plugged in and its companion app running.
class ScreenWalkTest : public ::testing::TestWithParam<QSize>, public MainWindowBench
{
protected:
    ScreenWalkTest()
        : MainWindowBench(phone)
    {
        bridgeDefaults = &UserDefaults::standard();
        for (int index = 1; index <= 6; ++index)
            simulator.writePhoneFile(phone, QStringLiteral("/sdcard/DCIM/Camera/2026120%1_101500.jpg").arg(index),
                                     DailyPhone::picture(QSize(400, 300), QColor::fromHsv(index * 50, 160, 200), "JPG"));
        simulator.writePhoneFile(phone, QStringLiteral("/sdcard/Download/회의자료.pdf"), "%PDF-1.4");
        // What the phone's screen shows: a phone-sized screenshot for the devices page's card.
        QFile screen(simulator.stateDir() + QStringLiteral("/phones/") + phone + QStringLiteral("/screen.png"));
        if (screen.open(QIODevice::WriteOnly))
            screen.write(ChangingScreen::phoneScreen(1));
        screen.close();
        simulator.writePhoneFile(phone, QStringLiteral("/sdcard/Documents/메모.txt"), "장보기 목록");
        plugInPhoneInDailyUse(serial, DailyPhone::companionState());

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
        click(shownItem(QStringLiteral("row-") + featureId));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownText(shows) && screenSettled(featureId); }, 20000))
            << featureId.toStdString() << " never showed " << shows.toStdString();
    }

    bool screenSettled(const QString &featureId) const
    {
        QQuickItem *screen = shownItem(QStringLiteral("screen-") + featureId);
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
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("galleryCell"); }, 20000)) << "no photos shown";
        }
        look(featureId);
    }
}

// The sheets and popups a user opens from the sections.
TEST_P(ScreenWalkTest, SheetsRead)
{
    start();
    openSection("messages", "김민지");
    visitPopup("compose-sheet", shownItem("newMessageButton"), [&] { return popupOpened("composeSheet"); });
    visitPopup("scheduled-list", shownItem("scheduledButton"), [&] { return popupOpened("scheduledSheet"); });
    openSection("notifications", "카카오톡");
    visitPopup("notification-settings", shownItem("notificationSettingsButton"),
               [&] { return popupOpened("notificationSettingsPopup"); });
    visitPopup("mute-keywords", shownItem("muteKeywordsButton"), [&] { return popupOpened("muteKeywordsPopup"); });
    openSection("calls", "엄마");
    click(shownItem("segmentedSwitchSegment1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownText("김민지") && !shownText("최근 통화"); }, 10000));
    look("contacts");
    // A contact with a memo: the sheet as it opens, then scrolled down to the whole memo.
    click(shownText("김민지"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpened("contactEditor") && shownItem("noteField"); }, 10000));
    look("contact-editor");
    QQuickItem *memo = shownItem("noteField");
    scrollIntoView(memo);
    EXPECT_LE(memo->implicitHeight(), memo->height()) << "the memo's text runs past its field";
    const QRectF memoShown = memo->mapRectToItem(scrollingPane(memo), QRectF(0, 0, memo->width(), memo->height()));
    EXPECT_TRUE(QRectF(QPointF(), scrollingPane(memo)->size()).contains(memoShown)) << "the memo cannot be scrolled whole into view";
    look("contact-editor-memo");
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popupOpened("contactEditor"); }, 10000));
    openSection("webcam", "웹캠 · 마이크");
    visitPopup("webcam-settings", shownItem("settingsItem"), [&] { return popupOpened("settingsPopup"); });
    openSection("settings", "설정");
    visitPopup("bug-report", shownItem("bugReportButton"), [&] { return popupOpened("bugReportSheet"); });
    openSection("gallery", "갤러리");
    // A picture opens once its file is on the computer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("galleryCell") && shownItem("galleryCell")->property("hasFile").toBool(); }, 20000));
    visitPopup("photo-preview", shownItem("galleryCell"), [&] { return popupOpened("previewSheet"); });
    openSection("devices", "내 휴대폰");
    visitPopup("pairing-sheet", shownItem("addDeviceButton"), [&] { return popupOpened("pairingSheet"); });
}

// Every lesson of the tutorials section.
TEST_P(ScreenWalkTest, TutorialsRead)
{
    start();
    openSection("help", "튜토리얼");
    for (const QString lesson : {"connect", "cameraExtension", "micDriver"}) {
        click(shownItem("tutorialCard-" + lesson));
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("failureLabel"); }, 30000)) << "no reason shown";
    look("bridge-wrong-code");
}

// The welcome page and its guide with no phone plugged in.
TEST_P(ScreenWalkTest, WelcomeReads)
{
    simulator.setTransports({});
    start(Bridge::MayNotConnect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("welcomeView") && shownItem("guideLink"); }, 20000));
    look("welcome");
    visitPopup("welcome-guide", shownItem("guideLink"), [&] { return popupOpened("welcomeGuideSheet"); });
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenWalkTest, ::testing::Values(QSize(1100, 720), QSize(940, 620)),
                         [](const auto &info) { return QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString(); });

} // namespace
