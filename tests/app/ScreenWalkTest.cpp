#include "ChangingScreen.h"
#include "DailyPhone.h"
#include "MainWindowBench.h"
#include "ScreenInspector.h"

#include "app/AppParts.h"
#include "app/CompanionBridge.h"
#include "messages/PhotoChooser.h"
#include "messages/QuickReplyStore.h"
#include "messages/ScheduleStore.h"
#include "settings/FileChooser.h"
#include "settings/SettingsKeys.h"
#include "platform/language/AppLanguage.h"
#include "ui/DateLabels.h"
#include "support/FileChooserPlayer.h"

#include <QAccessible>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

const QString serial = QStringLiteral("R5CT10ABCDE");
const QString phone = QStringLiteral("galaxy");

// The window language of this run: each offered language has its own CTest entry.
QString walkLanguage()
{
    return qEnvironmentVariable("QUORVANTA_WALK_LANGUAGE", QStringLiteral("ko"));
}

// The language as a user's choice applies it at start-up, once, before the first window.
void applyWalkLanguage()
{
    static bool applied = false;
    if (applied)
        return;
    applied = true;
    const auto language = AppLanguage::fromRawValue(walkLanguage());
    ASSERT_TRUE(language) << walkLanguage().toStdString();
    UserDefaults::standard().set(QString::fromLatin1(AppLanguage::languageKey), walkLanguage());
    UserDefaults::standard().set(QString::fromLatin1(AppLanguage::languageListKey),
                                 QJsonArray{AppLanguage::languageCode(*language)});
    AppLanguage::applyAtStartup(*QCoreApplication::instance());
}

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
        // As many pictures as home shows at most: more than its card holds at either size.
        for (int index = 1; index <= 8; ++index)
            simulator.writePhoneFile(phone, QStringLiteral("/sdcard/DCIM/Camera/2026120%1_101500.jpg").arg(index),
                                     DailyPhone::picture(QSize(400, 300), QColor::fromHsv(index * 40, 160, 200), "JPG"));
        simulator.writePhoneFile(phone, QStringLiteral("/sdcard/Download/회의자료.pdf"), "%PDF-1.4");
        // What the phone's screen shows: a phone-sized screenshot for the devices page's card.
        QFile screen(simulator.stateDir() + QStringLiteral("/phones/") + phone + QStringLiteral("/screen.png"));
        if (screen.open(QIODevice::WriteOnly))
            screen.write(ChangingScreen::phoneScreen(1));
        screen.close();
        simulator.writePhoneFile(phone, QStringLiteral("/sdcard/Documents/메모.txt"), "장보기 목록");
        plugInPhoneInDailyUse(serial, DailyPhone::companionStateWithActions());

        applyWalkLanguage();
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
    QString pictureFolder() const
    {
        return QStringLiteral("%1/screen-walk/%2/%3").arg(qEnvironmentVariable("QUORVANTA_BUILD_DIR"), walkLanguage(), sizeName());
    }

    static QQuickItem *scrollingPane(QQuickItem *item)
    {
        QQuickItem *pane = item->parentItem();
        while (pane && !pane->inherits("QQuickFlickable"))
            pane = pane->parentItem();
        return pane;
    }

    // Opens a section through its sidebar row and waits until it is ready to be read.
    void openSection(const QString &featureId, const std::function<bool()> &ready)
    {
        click(shownItem(QStringLiteral("row-") + featureId));
        ASSERT_TRUE(QTest::qWaitFor([&] { return ready() && screenSettled(featureId); }, 20000))
            << featureId.toStdString() << " never got ready";
    }
    // A section whose readiness shows as the phone's own text, which no language changes.
    void openSection(const QString &featureId, const char *phoneText)
    {
        openSection(featureId, [this, text = QString::fromUtf8(phoneText)] { return shownText(text); });
    }
    // A section whose readiness shows as an item of that object name.
    void openSectionShowing(const QString &featureId, const char *objectName)
    {
        openSection(featureId, [this, name = QString::fromLatin1(objectName)] { return shownItem(name); });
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
        (void)waitUntilStill(window);
        ScreenInspector inspector(window);
        QStringList problems = inspector.problems();
        // A screen that never stands still (a lesson's looping demo) may be read mid-fade: what
        // is wrong reads the same a moment later, a passing frame does not.
        if (!problems.isEmpty()) {
            QTest::qWait(1500);
            (void)waitUntilStill(window);
            const QStringList again = ScreenInspector(window).problems();
            problems.removeIf([&](const QString &problem) { return !again.contains(problem); });
        }
        QDir().mkpath(pictureFolder());
        inspector.picture().save(QStringLiteral("%1/%2.png").arg(pictureFolder(), screen));
        EXPECT_TRUE(problems.isEmpty()) << screen.toStdString() << ":\n" << problems.join('\n').toStdString();
        expectTheSheetShape(inspector, screen);
        EXPECT_TRUE(qmlWarnings.isEmpty()) << screen.toStdString() << ":\n" << qmlWarnings.join('\n').toStdString();
        qmlWarnings.clear();
    }

    // The date picker's time reads as the language writes a time: its fields and the texts between
    // them, from left to right, spell the chosen moment's time ("5:17 AM", never "5 AM : 17").
    void expectTheTimeInTheLanguagesOrder()
    {
        QQuickItem *minute = shownItem(QStringLiteral("minuteField"));
        ASSERT_TRUE(minute);
        const qreal rowMiddle = minute->mapToScene(QPointF(0, minute->height() / 2)).y();
        QList<std::pair<qreal, QString>> texts;
        qreal firstField = minute->mapToScene(QPointF(0, 0)).x();
        std::function<void(QQuickItem *)> read = [&](QQuickItem *item) {
            if (!item->isVisible() || item->opacity() == 0)
                return;
            const QRectF place = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            const bool field = item->inherits("QQuickSpinBox");
            if (field)
                firstField = std::min(firstField, place.left());
            if (field || (item->inherits("QQuickText") && place.top() <= rowMiddle && place.bottom() >= rowMiddle)) {
                texts.append({place.left(), item->property(field ? "displayText" : "text").toString()});
                return;
            }
            for (QQuickItem *child : item->childItems())
                read(child);
        };
        read(qvariant_cast<QQuickItem *>(popup(QStringLiteral("dateTimePopup"))->property("contentItem")));
        std::sort(texts.begin(), texts.end());
        QString shown;
        for (const auto &[left, text] : texts) {
            if (left >= firstField)
                shown += text;
        }
        const QDateTime chosen = shownItem(QStringLiteral("fireDateField"))->property("value").toDateTime();
        const auto withoutSpaces = [](QString text) { return text.removeIf([](QChar letter) { return letter.isSpace(); }); };
        EXPECT_EQ(withoutSpaces(shown), withoutSpaces(DateLabels().timeLabel(chosen)));
    }

    // A lesson's pictured button reads as a real one: its label keeps off the button's sides, and
    // the pointer pressing it leaves the label readable.
    void expectMockButtonsRead(const QString &screen)
    {
        const struct
        {
            const char *button, *label, *pointer;
        } mocks[] = {{"startButton", "startLabel", "startPointer"}, {"chooser", "choice", "chooserPointer"}};
        for (const auto &mock : mocks) {
            QQuickItem *button = shownItem(QString::fromLatin1(mock.button));
            if (!button)
                continue;
            QQuickItem *label = shownItem(QString::fromLatin1(mock.label));
            QQuickItem *pointer = shownItem(QString::fromLatin1(mock.pointer));
            ASSERT_TRUE(label && pointer) << screen.toStdString() << ": " << mock.button;
            const qreal inkWidth = label->property("contentWidth").toReal();
            const qreal inkHeight = label->property("contentHeight").toReal();
            const qreal inkLeft = label->property("horizontalAlignment").toInt() == Qt::AlignHCenter
                                      ? (label->width() - inkWidth) / 2
                                      : 0;
            const QRectF ink = label->mapRectToScene(QRectF(inkLeft, (label->height() - inkHeight) / 2, inkWidth, inkHeight));
            const QRectF inside = button->mapRectToScene(QRectF(0, 0, button->width(), button->height())).adjusted(8, 0, -8, 0);
            EXPECT_TRUE(inside.contains(ink)) << screen.toStdString() << ": the label of " << mock.button
                                              << " runs to the button's edge";
            QQuickItem *arrow = pointer->findChild<QQuickItem *>(QStringLiteral("cursorArrow"));
            ASSERT_TRUE(arrow);
            const QRectF arrowArea = arrow->mapRectToScene(QRectF(0, 0, arrow->width(), arrow->height()));
            EXPECT_FALSE(arrowArea.intersects(ink)) << screen.toStdString() << ": the pointer covers the label of "
                                                    << mock.button;
        }
    }

    static void rightClick(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        scrollIntoView(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(item->window(), Qt::RightButton, Qt::NoModifier, centre.toPoint());
    }

    // Reads a section from its top to its end, a window's height at a time: what lies below the
    // fold must read as well as what shows first.
    void lookDownThePage(const QString &featureId)
    {
        look(featureId);
        // Found again at each step: a page may rebuild its pane while it is read (a phone's
        // details arriving).
        const auto currentPane = [&] { return scrollingPaneOf(shownItem(QStringLiteral("screen-") + featureId)); };
        for (int step = 2; step < 10; ++step) {
            QQuickItem *pane = currentPane();
            if (!pane)
                break;
            const qreal end = pane->property("contentHeight").toReal() - pane->height();
            const qreal top = pane->property("contentY").toReal();
            if (top >= end - 1)
                break;
            pane->setProperty("contentY", std::min(end, top + pane->height() * 0.8));
            look(QStringLiteral("%1-%2").arg(featureId).arg(step));
        }
        if (QQuickItem *pane = currentPane())
            pane->setProperty("contentY", 0);
    }

    // The largest pane of a screen that scrolls up and down.
    static QQuickItem *scrollingPaneOf(QQuickItem *screen)
    {
        QQuickItem *largest = nullptr;
        const std::function<void(QQuickItem *)> search = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                if (!child->isVisible())
                    continue;
                const bool scrolls = child->inherits("QQuickFlickable") && child->property("interactive").toBool()
                                     && child->property("contentHeight").toReal() > child->height() + 1;
                if (scrolls && (!largest || child->height() * child->width() > largest->height() * largest->width()))
                    largest = child;
                search(child);
            }
        };
        if (screen)
            search(screen);
        return largest;
    }

    // Whether one of the popups of that name is open: each row of a list has a context menu of its
    // own, held by the row, which a list's delegate holds by item only.
    bool anyPopupOpened(const QString &name, QQuickItem *from = nullptr) const
    {
        QQuickItem *root = from ? from : mainWindow->contentItem();
        for (QObject *child : root->children()) {
            if (child->objectName() == name && child->inherits("QQuickPopup") && child->property("opened").toBool())
                return true;
        }
        const QList<QQuickItem *> items = root->childItems();
        return std::any_of(items.cbegin(), items.cend(), [&](QQuickItem *item) { return anyPopupOpened(name, item); });
    }

    // Every sheet has the theme's one shape.
    void expectTheSheetShape(const ScreenInspector &inspector, const QString &screen)
    {
        if (const std::optional<qreal> radius = inspector.sheetRadius()) {
            EXPECT_EQ(*radius, themeSheetRadius()) << screen.toStdString() << ": a sheet of another shape";
        }
    }

    qreal themeSheetRadius()
    {
        QQmlComponent reader(&engine);
        reader.setData("import QtQml\nimport Quorvanta.Ui\nQtObject { readonly property real radius: Theme.sheetRadius }", QUrl());
        std::unique_ptr<QObject> read(reader.create());
        EXPECT_TRUE(read) << reader.errorString().toStdString();
        return read ? read->property("radius").toReal() : -1;
    }

    // Rests the pointer on a control until its tooltip, if it has one, shows: a user reaching for a
    // control reads its help before pressing it.
    void restPointerOn(QQuickItem *control)
    {
        ASSERT_TRUE(control);
        scrollIntoView(control);
        QTest::mouseMove(mainWindow, control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint());
        (void)QTest::qWaitFor([&] { return tooltipShown(); }, 1500);
    }

    bool tooltipShown() const
    {
        const QList<QQuickItem *> layers = mainWindow->contentItem()->childItems();
        return std::any_of(layers.cbegin(), layers.cend(), [](QQuickItem *layer) {
            const QList<QQuickItem *> popups = layer->inherits("QQuickOverlay") ? layer->childItems() : QList<QQuickItem *>();
            return std::any_of(popups.cbegin(), popups.cend(), [](QQuickItem *popup) {
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(popup);
                return popup->isVisible() && popup->inherits("QQuickPopupItem") && accessible
                       && accessible->role() == QAccessible::ToolTip;
            });
        });
    }

    // Whether the scene showing the toast has switched developer mode on.
    static bool developerModeOn(QQuickItem *toast)
    {
        for (QQuickItem *scene = toast; scene; scene = scene->parentItem()) {
            if (scene->property("done").isValid())
                return scene->property("done").toBool();
        }
        return false;
    }

    // Opens a sheet or popup as a user does, looks at it, and closes it with Escape.
    void visitPopup(const QString &screen, QQuickItem *opener, const std::function<bool()> &shown,
                    const std::function<void()> &alsoCheck = {})
    {
        restPointerOn(opener);
        click(opener);
        ASSERT_TRUE(QTest::qWaitFor(shown, 10000)) << screen.toStdString() << " did not open";
        look(screen);
        if (alsoCheck)
            alsoCheck();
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
    // The built-in quick replies read in the window's language.
    const QString onMyWay = QuickReplyStore::builtInTemplates().at(2);
    EXPECT_EQ(walkLanguage() == QStringLiteral("ko"), onMyWay == QStringLiteral("곧 도착해요")) << onMyWay.toStdString();
    visitPopup(QStringLiteral("quick-replies"), shownItem("quickReplyButton"),
               [&] { return popupOpened("quickReplyMenu") && shownText(onMyWay); });
}

// The colour scheme the window shows, as the desktop's preference would set it.
void useDarkScheme(QQmlEngine &engine, bool dark)
{
    QQmlComponent setter(&engine);
    setter.setData(QStringLiteral("import QtQml\nimport Quorvanta.Ui\nQtObject { Component.onCompleted: Theme.dark = %1 }")
                       .arg(dark ? QStringLiteral("true") : QStringLiteral("false"))
                       .toUtf8(),
                   QUrl());
    const std::unique_ptr<QObject> set(setter.create());
    ASSERT_TRUE(set) << setter.errorString().toStdString();
}

// How far a button's label stands out from its own fill, as drawn.
double labelContrast(QQuickWindow &window, QQuickItem *button)
{
    (void)MainWindowBench::waitUntilStill(window);
    const QImage shot = window.grabWindow();
    const QRectF area = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    const QColor fill = shot.pixelColor(QPointF(area.left() + 6, area.center().y()).toPoint());
    auto *label = button->property("contentItem").value<QQuickItem *>();
    const QRect labelArea = label->mapRectToScene(QRectF(0, 0, label->width(), label->height())).toAlignedRect() & shot.rect();
    double strongest = 1;
    for (int y = labelArea.top(); y <= labelArea.bottom(); ++y) {
        for (int x = labelArea.left(); x <= labelArea.right(); ++x)
            strongest = std::max(strongest, ScreenInspector::contrast(fill, shot.pixelColor(x, y)));
    }
    return strongest;
}

// A button that cannot be pressed yet reads so in both colour schemes: its label stands out from
// its fill less than once it can be pressed.
TEST_P(ScreenWalkTest, ADisabledButtonReadsAsDisabledInBothSchemes)
{
    start();
    openSection("messages", "김민지");
    for (const bool dark : {true, false}) {
        const std::string scheme = dark ? "dark" : "light";
        ASSERT_NO_FATAL_FAILURE(useDarkScheme(engine, dark));
        click(shownItem("newMessageButton"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpened("composeSheet"); }, 10000)) << scheme;
        QQuickItem *send = shownItem("composeSubmit");
        ASSERT_TRUE(send && !send->isEnabled()) << scheme;
        look(QStringLiteral("compose-sheet-%1").arg(QString::fromStdString(scheme)));
        const double disabled = labelContrast(*mainWindow, send);
        click([&] { return shownText("김민지", shownItem("recipientResults")); });
        click(shownItem("messageEditor"));
        for (const char key : std::string("hello"))
            QTest::keyClick(mainWindow, key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return send->isEnabled(); }, 10000)) << scheme;
        look(QStringLiteral("compose-sheet-ready-%1").arg(QString::fromStdString(scheme)));
        EXPECT_LT(disabled, labelContrast(*mainWindow, send)) << scheme << ": the disabled send button stands out more";
        QTest::keyClick(mainWindow, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !popupOpened("composeSheet"); }, 10000)) << scheme;
    }
}

// Every section of the main window as a user goes through them with a phone in daily use, each
// read from its top to its end.
TEST_P(ScreenWalkTest, EverySectionReads)
{
    start();
    const QList<std::pair<QString, std::function<bool()>>> sections{
        {"devices", [&] { return shownItem("screenPreview"); }},
        {"notifications", [&] { return shownText("카카오톡"); }},
        {"calls", [&] { return shownText("엄마"); }},
        {"messages", [&] { return shownText("김민지"); }},
        {"mirror", [&] { return shownItem("screen-mirror"); }},
        {"webcam", [&] { return shownItem("screen-webcam"); }},
        {"apps", [&] { return shownText("네이버"); }},
        {"gallery", [&] { return shownItem("galleryCell"); }},
        {"media", [&] { return shownText("밤편지"); }},
        // The phone's folders with their dates.
        {"files", [&] { return shownItem("phoneContent") && !shownItem("loading"); }},
        {"help", [&] { return shownItem("tutorialCard-connect"); }},
        {"settings", [&] { return shownItem("galleryFolder"); }}};
    for (const auto &[featureId, ready] : sections) {
        ASSERT_NO_FATAL_FAILURE(openSection(featureId, ready));
        lookDownThePage(featureId);
    }
}

// The title of a section page as the user sees it.
QQuickItem *shownPageTitle(QQuickItem *from)
{
    for (QQuickItem *child : from->childItems()) {
        if (!child->isVisible())
            continue;
        if (QString::fromLatin1(child->metaObject()->className()).startsWith(QStringLiteral("PageTitle")))
            return child;
        if (QQuickItem *found = shownPageTitle(child))
            return found;
    }
    return nullptr;
}

// Switching sections never moves the page's title: every section's title starts at one x and
// stands on one vertical centre.
TEST_P(ScreenWalkTest, EverySectionsTitleStandsAtOnePlace)
{
    start();
    std::optional<QPointF> first;
    for (const QString section : {"devices", "notifications", "calls", "messages", "mirror", "webcam", "apps", "gallery",
                                  "media", "files", "help", "settings"}) {
        QQuickItem *title = nullptr;
        ASSERT_NO_FATAL_FAILURE(openSection(section, [&] {
            QQuickItem *screen = shownItem(QStringLiteral("screen-") + section);
            title = screen ? shownPageTitle(screen) : nullptr;
            return title != nullptr;
        }));
        const QPointF place = title->mapToScene(QPointF(0, title->height() / 2));
        if (!first)
            first = place;
        EXPECT_NEAR(place.x(), first->x(), 0.5) << section.toStdString() << ": the title starts elsewhere than the first section's";
        EXPECT_NEAR(place.y(), first->y(), 0.5) << section.toStdString() << ": the title's middle stands elsewhere than the first section's";
    }
}

// The sheets, dialogs and menus a user opens from the sections.
TEST_P(ScreenWalkTest, SheetsRead)
{
    start();
    openSection("messages", "김민지");
    visitPopup("compose-sheet", shownItem("newMessageButton"), [&] { return popupOpened("composeSheet"); });
    // A message for later: the time row, then its calendar in the app's language.
    click(shownItem("newMessageButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpened("composeSheet"); }, 10000));
    click(shownItem("scheduleToggle"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("fireDateField"); }, 10000));
    look("compose-schedule");
    visitPopup("compose-date-picker", shownItem("fireDateField"), [&] { return popupOpened("dateTimePopup"); },
               [&] { expectTheTimeInTheLanguagesOrder(); });
    // Two recipients and a photo: the group note, the attachment row and the photo's note beside
    // the buttons.
    const QString photo = folder.filePath("photo.png");
    {
        QFile file(photo);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(DailyPhone::picture(QSize(40, 30), Qt::green, "PNG"));
    }
    PhotoChooser::setChoice([&] { return std::optional<QString>(photo); });
    click([&] { return shownText("김민지", shownItem("recipientResults")); });
    click([&] { return shownText("박서준", shownItem("recipientResults")); });
    click(shownItem("attachPhoto"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("photoScheduleNote") && shownItem("groupNote"); }, 10000));
    PhotoChooser::setChoice({});
    look("compose-photo");
    // A number typed in the search: its row above the results and its chip after the picked ones.
    click(shownItem("recipientSearch"));
    for (const char key : std::string("01012345678"))
        QTest::keyClick(mainWindow, key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("typedNumberRow") && shownItem("pendingChip"); }, 10000));
    look("compose-typed");
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popupOpened("composeSheet"); }, 10000));
    visitPopup("scheduled-list", shownItem("scheduledButton"), [&] { return popupOpened("scheduledSheet"); });
    openSection("notifications", "카카오톡");
    // A card and a row under the pointer: the clear button, the row's tint and its "×". The cards
    // slide in, so the pointer waits until they stand where it points.
    ASSERT_TRUE(waitUntilStill(*mainWindow, 20000));
    QTest::mouseMove(mainWindow, shownItem("rowTitle")->mapToScene(QPointF(4, 4)).toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("clearAppButton") && shownItem("rowDismissButton")->opacity() == 1.0; }, 10000));
    look("notifications-hovered");
    visitPopup("notification-settings", shownItem("notificationSettingsButton"),
               [&] { return popupOpened("notificationSettingsPopup"); });
    visitPopup("mute-keywords", shownItem("muteKeywordsButton"), [&] { return popupOpened("muteKeywordsPopup"); });
    visitPopup("clear-all-dialog", shownItem("clearAllButton"), [&] { return popupOpened("clearAllDialog"); });
    rightClick(shownItem("rowTapArea"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return anyPopupOpened("rowContextMenu"); }, 10000));
    look("notification-menu");
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !anyPopupOpened("rowContextMenu"); }, 10000));
    openSection("calls", "엄마");
    click(shownItem("segmentedSwitchSegment1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownText("김민지") && shownItem("newContactButton"); }, 10000));
    look("contacts");
    // A contact with a memo: the sheet as it opens, then scrolled down to the whole memo.
    click([&] { return shownText("김민지"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpened("contactEditor") && shownItem("noteField"); }, 10000));
    look("contact-editor");
    QQuickItem *memo = shownItem("noteField");
    scrollIntoView(memo);
    EXPECT_LE(memo->implicitHeight(), memo->height()) << "the memo's text runs past its field";
    const QRectF memoShown = memo->mapRectToItem(scrollingPane(memo), QRectF(0, 0, memo->width(), memo->height()));
    EXPECT_TRUE(QRectF(QPointF(), scrollingPane(memo)->size()).contains(memoShown)) << "the memo cannot be scrolled whole into view";
    look("contact-editor-memo");
    click(shownItem("deleteContactButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpened("confirmDeleteDialog"); }, 10000));
    look("contact-delete-dialog");
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popupOpened("confirmDeleteDialog"); }, 10000));
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popupOpened("contactEditor"); }, 10000));
    openSection("apps", "네이버");
    rightClick(shownItem("appTile"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return anyPopupOpened("appTileMenu"); }, 10000));
    look("app-menu");
    QTest::keyClick(mainWindow, Qt::Key_Escape);
    openSectionShowing("webcam", "screen-webcam");
    visitPopup("webcam-settings", shownItem("settingsItem"), [&] { return popupOpened("settingsPopup"); });
    openSectionShowing("settings", "galleryFolder");
    visitPopup("bug-report", shownItem("bugReportButton"), [&] { return popupOpened("bugReportSheet"); });
    openSectionShowing("gallery", "galleryCell");
    // A picture opens once its file is on the computer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("galleryCell") && shownItem("galleryCell")->property("hasFile").toBool(); }, 20000));
    visitPopup("photo-preview", shownItem("galleryCell"), [&] { return popupOpened("previewSheet"); });
    openSectionShowing("devices", "screenPreview");
    visitPopup("pairing-sheet", shownItem("addDeviceButton"), [&] { return popupOpened("pairingSheet"); });
}

// Every step of every lesson of the tutorials section.
TEST_P(ScreenWalkTest, TutorialsRead)
{
    start();
    openSectionShowing("help", "tutorialCard-connect");
    for (const QString lesson : {"connect", "cameraExtension", "micDriver"}) {
        click(shownItem("tutorialCard-" + lesson));
        ASSERT_TRUE(QTest::qWaitFor([&] { return popupOpened("tutorialSheet"); }, 10000)) << lesson.toStdString();
        look(QStringLiteral("tutorial-%1").arg(lesson));
        // Each of its steps, held still as the desktop's reduced motion holds them: the lesson may
        // have played past its first before the sheet stood still.
        QQuickItem *steps = nullptr;
        for (const char *name : {"onboardingGuide", "cameraApprovalTutorial", "micInstallTutorial"})
            steps = steps ? steps : shownItem(QString::fromLatin1(name));
        ASSERT_TRUE(steps) << lesson.toStdString();
        steps->setProperty("reduceMotion", true);
        const char *stepProperty = steps->property("scene").isValid() ? "scene" : "step";
        for (int step = 0; step < 3; ++step) {
            steps->setProperty(stepProperty, step);
            // The step plays its short scene (a switch turned on, a dialog asking) first.
            QTest::qWait(1500);
            look(QStringLiteral("tutorial-%1-%2").arg(lesson).arg(step + 1));
            expectMockButtonsRead(QStringLiteral("tutorial-%1-%2").arg(lesson).arg(step + 1));
            // The taps on the build number end on a toast, which a long language wraps.
            if (QQuickItem *toast = shownItem("progressMessage")) {
                ASSERT_TRUE(QTest::qWaitFor([&] { return developerModeOn(toast); }, 10000)) << "developer mode never came on";
                look(QStringLiteral("tutorial-%1-%2-done").arg(lesson).arg(step + 1));
            }
        }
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
    openSection("notifications", [&] { return shownItem("failureLabel"); });
    look("bridge-wrong-code");
}

// The welcome page and its guide with no phone plugged in.
TEST_P(ScreenWalkTest, WelcomeReads)
{
    simulator.setTransports({});
    start(Bridge::MayNotConnect);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("welcomeView") && shownItem("guideLink"); }, 20000));
    // The feature chips come in one after another; the connection dots never stand still.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("featureChip4") && shownItem("featureChip4")->opacity() == 1.0; }, 10000));
    look("welcome");
    visitPopup("welcome-guide", shownItem("guideLink"), [&] { return popupOpened("welcomeGuideSheet"); });
}

// The mirroring section while the phone streams: its toolbar beside the page's title.
TEST_P(ScreenWalkTest, MirrorWhileStreamingReads)
{
    simulator.setMirroringServer(phone, {{"width", 540}, {"height", 1170}, {"fps", 30}, {"frames", 30},
                                         {"loop", true}, {"audio", "unavailable"}});
    start();
    openSectionShowing("mirror", "screen-mirror");
    // The pop-out button shows once the stream is live.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownItem("popOutItem"); }, 30000)) << "the phone never streamed";
    look("mirror-live");
}

// A menu title of the window's menu bar is lit while its menu is open, and dark again once the menu
// is closed and the pointer has left it.
TEST_P(ScreenWalkTest, AMenuTitleIsLitOnlyWhileItsMenuIsOpen)
{
    start();
    QList<QQuickItem *> titles;
    const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (item->inherits("QQuickMenuBarItem") && item->isVisible())
            titles << item;
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    collect(mainWindow->contentItem());
    ASSERT_EQ(titles.size(), 2) << "Quorvanta and its edit menu";
    QQuickItem *edit = titles.constLast();
    auto *editMenu = edit->property("menu").value<QObject *>();
    ASSERT_TRUE(editMenu);
    const QPoint inside = edit->mapToScene(QPointF(6, edit->height() / 2)).toPoint();
    const QPoint barBeyond = edit->mapToScene(QPointF(edit->width() + 40, edit->height() / 2)).toPoint();
    const auto shownAt = [&](const QPoint &point) { return mainWindow->grabWindow().pixelColor(point).name().toStdString(); };

    click(edit);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editMenu->property("opened").toBool(); }, 10000));
    look("edit-menu");
    EXPECT_NE(shownAt(inside), shownAt(barBeyond)) << "the open menu's title is lit";
    // Its title pressed again closes it: the bar keeps that title as its current one.
    click(edit);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !editMenu->property("opened").toBool(); }, 10000));
    QTest::mouseMove(mainWindow, QPoint(mainWindow->width() / 2, mainWindow->height() / 2));
    (void)waitUntilStill(*mainWindow);
    EXPECT_EQ(shownAt(inside), shownAt(barBeyond)) << "the closed menu's title is still lit";
}

// "변경…" opens the desktop's file chooser where a portal runs (the test's portal stand-in answers
// as a user who goes to another folder and takes it), starting in the folder chosen before;
// elsewhere the app's own dialog, in the app's look.
TEST_P(ScreenWalkTest, TheFileDialogIsTheDesktopsWhereAPortalRuns)
{
    const bool portalRuns = qEnvironmentVariable("QUORVANTA_TEST_SESSION_BUS") == QStringLiteral("file-portal");
    const QString folder = QDir(FileChooser::downloadsFolder()).filePath(QStringLiteral("휴가 사진"));
    const QString chosen = QDir(FileChooser::downloadsFolder()).filePath(QStringLiteral("새 앨범"));
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(chosen));
    UserDefaults::standard().set(QString::fromLatin1(SettingsKeys::galleryFolder), folder);
    QDBusInterface portal(QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/control"),
                          QStringLiteral("dev.bremmarod.quorvanta.TestFilePortal"));
    if (portalRuns) {
        ASSERT_TRUE(portal.call(QStringLiteral("Reset")).errorMessage().isEmpty());
        ASSERT_TRUE(portal.call(QStringLiteral("GoTo"), chosen).errorMessage().isEmpty());
    }
    start();
    openSectionShowing("settings", "galleryFolder");

    bool ownDialogShown = false;
    QTimer ownDialog;
    ownDialog.setInterval(50);
    QObject::connect(&ownDialog, &QTimer::timeout, [&] {
        QQuickWindow *dialog = FileChooserPlayer::shownDialog();
        if (!dialog || ownDialogShown)
            return;
        ownDialogShown = true;
        (void)FileChooserPlayer::rows(*dialog);
        look("file-dialog", dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    ownDialog.start();
    click(shownItem("chooseFolderButton"));
    ownDialog.stop();

    if (!portalRuns) {
        EXPECT_TRUE(ownDialogShown) << "no portal answers: the app's own dialog shows";
        return;
    }
    EXPECT_FALSE(ownDialogShown) << "a portal answers: its file chooser shows, not the app's";
    const QDBusReply<QStringList> questions = portal.call(QStringLiteral("Questions"));
    ASSERT_TRUE(questions.isValid()) << questions.error().message().toStdString();
    ASSERT_EQ(questions.value().size(), 1);
    const QJsonObject question = QJsonDocument::fromJson(questions.value().constFirst().toUtf8()).object();
    const QJsonObject options = question.value("options").toObject();
    EXPECT_EQ(question.value("method").toString().toStdString(), "SaveFiles");
    EXPECT_EQ(options.value("current_folder").toString(), folder) << "it starts in the folder chosen before";
    EXPECT_FALSE(options.value("accept_label").toString().isEmpty());
    const QString galleryFolder = QString::fromLatin1(SettingsKeys::galleryFolder);
    EXPECT_TRUE(QTest::qWaitFor([&] { return UserDefaults::standard().stringValue(galleryFolder) == chosen; }, 5000))
        << "the folder the user took in the portal's dialog is kept, not "
        << UserDefaults::standard().stringValue(galleryFolder).toStdString();
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ScreenWalkTest, ::testing::Values(QSize(1100, 720), QSize(940, 620)),
                         [](const auto &info) { return QStringLiteral("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString(); });

} // namespace
