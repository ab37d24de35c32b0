/*
 * Puts the app's real main window in front of a simulated phone and lets a test search, scroll and
 * click it. A test describes the phone to the simulator and the companion, loads the window on a
 * delegate built from parts(), then starts the search for phones. loadMainWindow() has to come
 * before that search, bridgeConnects() and the lookups in the main window, because it creates the
 * delegate, bridge and window they dereference. Clicks rest on item lookup, scrolling and drawn
 * frames, and waits keep the event loop turning.
 */
#include "MainWindowBench.h"

#include "MainQml.h"
#include "MemoryTokenStore.h"

#include "adb/ADBManager.h"
#include "adb/DeviceManager.h"
#include "app/CompanionBridge.h"
#include "app/DeviceManagerPhoneFinder.h"
#include "support/QuickItemSearch.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "app/AppQmlModules.h"

MainWindowBench::MainWindowBench(const QString &phone)
    : companion(simulator, phone)
    , defaults(folder.filePath(QStringLiteral("defaults.json")))
    , m_phone(phone)
{
    // A received one-time code must not be typed into whatever window has the focus.
    defaults.set(QStringLiteral("otpAutofill"), false);
}

MainWindowBench::~MainWindowBench()
{
    // A destructor's body runs before the members are destroyed, so QML loses the instance set in
    // loadMainWindow() while the delegate still stands.
    BridgeManager::setQmlInstance(nullptr);
}

AppDelegate::Parts MainWindowBench::parts()
{
    auto manager = std::make_unique<BridgeManager>(
        BridgeManager::Services{ADBManager::shared(), std::make_unique<MemoryTokenStore>(keyringCode), *bridgeDefaults},
        bridgeTiming);
    // Taken before the manager is moved into the CompanionBridge below. The bench does not own it:
    // the pointer serves to hand the manager to QML and to ask whether it is connected.
    m_bridge = manager.get();
    AppDelegate::Parts parts;
    parts.makePhoneFinder = [](const DeviceManager &devices) {
        return std::make_unique<DeviceManagerPhoneFinder>(devices);
    };
    parts.bridge = std::make_unique<CompanionBridge>(std::move(manager));
    parts.scheduleStore = std::make_unique<FakeScheduleStore>(log);
    parts.makeClipboardSync = [this](PhoneBridge &) { return std::make_unique<FakeClipboardSync>(log); };
    parts.photoImporter = std::make_unique<FakePhotoImporter>(log);
    parts.reconnector = std::make_unique<FakeReconnector>(log);
    return parts;
}

void MainWindowBench::plugInPhoneWithCompanion()
{
    simulator.setProperties(m_phone, {{QStringLiteral("ro.serialno"), QStringLiteral("HW-GALAXY")},
                                      {QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                      {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")}});
    // The transport's serial, R58M, differs from the ro.serialno set above, HW-GALAXY, so a test
    // can tell which of the two the app used. plugInPhoneInDailyUse() gives one serial for both.
    simulator.setTransports({{QStringLiteral("R58M"), QStringLiteral("device"), m_phone, {}}});
    companion.install();
    companion.setCode(QStringLiteral("ABCD2345EFGH"));
    companion.start();
}

void MainWindowBench::plugInPhoneInDailyUse(const QString &serial, const QJsonObject &companionState)
{
    simulator.setTransports({{serial, QStringLiteral("device"), m_phone, {{"model", "SM_S918N"}}}});
    simulator.setProperties(m_phone, {{QStringLiteral("ro.serialno"), serial},
                                      {QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                      {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")},
                                      {QStringLiteral("ro.build.version.release"), QStringLiteral("14")},
                                      {QStringLiteral("ro.build.version.sdk"), QStringLiteral("34")}});
    companion.install();
    companion.setCode(QStringLiteral("ABCD2345EFGH"));
    companion.setState(companionState);
    companion.start();
}

void MainWindowBench::loadMainWindow()
{
    delegate = std::make_unique<AppDelegate>(parts(), notifier);
    // Comes after parts() has filled m_bridge and before Main.qml is loaded, so the QML finds this
    // bench's bridge from its first binding on.
    BridgeManager::setQmlInstance(m_bridge);
    mainWindow = loadMainQml(engine);
    ASSERT_TRUE(mainWindow);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
}

void MainWindowBench::startLookingForPhones()
{
    delegate->deviceManager()->startPolling();
    delegate->startCoordinator();
}

bool MainWindowBench::bridgeConnects(int milliseconds)
{
    return waitUntil([this] { return m_bridge->isConnected(); }, milliseconds);
}

QQuickItem *MainWindowBench::find(const QString &name, QQuickWindow *window) const
{
    return findQuickItem((window ? window : mainWindow)->contentItem(), name);
}

bool MainWindowBench::shown(const QString &name, QQuickWindow *window) const
{
    QQuickItem *found = find(name, window);
    return found && found->isVisible();
}

QQuickItem *MainWindowBench::shownText(const QString &text, QQuickItem *from) const
{
    QQuickItem *root = from ? from : mainWindow->contentItem();
    for (QQuickItem *child : root->childItems()) {
        // Skips the whole branch: a child's own opacity() stays 1 under a parent faded to 0, so
        // testing the text item alone would report text nobody can see.
        if (!child->isVisible() || child->opacity() <= 0)
            continue;
        // The whole text must match, case included. A single-line QQuickTextInput is neither of
        // these classes, so what is typed in such a field is not found here.
        if ((child->inherits("QQuickText") || child->inherits("QQuickTextEdit")) && child->property("text").toString() == text)
            return child;
        if (QQuickItem *found = shownText(text, child))
            return found;
    }
    return nullptr;
}

QQuickItem *MainWindowBench::shownItem(const QString &objectName, QQuickItem *from) const
{
    QQuickItem *root = from ? from : mainWindow->contentItem();
    for (QQuickItem *child : root->childItems()) {
        // isVisible() is already false for an item under a hidden parent, so hidden branches may
        // be walked without a wrong match. Opacity is not looked at, unlike in shownText().
        if (child->isVisible() && child->objectName() == objectName)
            return child;
        if (QQuickItem *found = shownItem(objectName, child))
            return found;
    }
    return nullptr;
}

// Popups of screens made by loaders and stacks are no QObject children of the window.
QObject *MainWindowBench::popup(const QString &name) const
{
    // This first search takes any object of that name among the window's QObject descendants; the
    // two below accept popups only.
    if (auto *child = mainWindow->findChild<QObject *>(name))
        return child;
    for (QObject *object : mainWindow->contentItem()->findChildren<QObject *>()) {
        if (object->objectName() == name && object->inherits("QQuickPopup"))
            return object;
    }
    // childItems() follows the visual tree and findChildren() the QObject tree, so this reaches
    // popups owned by an item that is shown in the window but has another QObject parent.
    for (QQuickItem *item : mainWindow->contentItem()->childItems()) {
        for (QObject *object : item->findChildren<QObject *>(name))
            if (object->inherits("QQuickPopup"))
                return object;
    }
    return nullptr;
}

bool MainWindowBench::popupOpened(const QString &name) const
{
    QObject *found = popup(name);
    // A popup's "opened" turns true only when its enter transition has ended, so a click that
    // waits for it does not land on a moving popup.
    return found && found->property("opened").toBool();
}

QQuickWindow *MainWindowBench::shownWindow(const QString &objectName)
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->objectName() == objectName && window->isVisible())
            return qobject_cast<QQuickWindow *>(window);
    return nullptr;
}

void MainWindowBench::click(QQuickItem *item)
{
    ASSERT_TRUE(item);
    // Becomes null if the item is deleted during the wait. The click then fails at its time limit
    // instead of touching a dead item.
    const QPointer<QQuickItem> target(item);
    click([target] { return target.data(); });
}

// A screen still loading above the item can push it out of sight again once it was scrolled to:
// it is scrolled to until it stays in the window. Each frame drawn meanwhile may delete the item.
void MainWindowBench::click(const std::function<QQuickItem *()> &find)
{
    QPointer<QQuickItem> item;
    QPointF centre;
    const bool inSight = waitUntil([&] {
        // Looked up anew each round, so a finder that searches by name can pick up an item created
        // in place of a deleted one.
        item = find();
        if (!item)
            return false;
        scrollIntoView(item);
        waitForDrawnFrame(item->window());
        if (!item)
            return false;
        // Only the centre has to be inside, as that is where the click goes. In a window 600 high,
        // an item 40 high with its top at 590 has its centre at 610 and gets another round.
        centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return QRectF(QPointF(), item->window()->size()).contains(centre);
    }, 10000);
    ASSERT_TRUE(inSight) << (item ? item->objectName().toStdString() + " stays out of the window's sight"
                                  : std::string("the item to click is gone"));
    QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Rows and columns place an item that has just appeared at the next frame: until then it sits
// where another control is, and a click there would press that one.
void MainWindowBench::waitForDrawnFrame(QQuickWindow *window)
{
    // Connected before the update is requested, so the swap cannot be missed. With no frame after
    // two seconds the caller simply goes on.
    QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
    window->update();
    drawn.wait(2000);
}

// Frames are compared a few animation ticks apart, as two grabs within one tick are alike.
bool MainWindowBench::waitUntilStill(QQuickWindow &window, int milliseconds)
{
    QImage previous = window.grabWindow();
    QElapsedTimer sincePrevious;
    sincePrevious.start();
    return QTest::qWaitFor([&] {
        if (sincePrevious.elapsed() < 100)
            return false;
        QImage frame = window.grabWindow();
        const bool still = frame == previous;
        // Each frame is compared with the one before it, not with the first, so a window that
        // moves and then settles counts as still. The earliest possible success is 100 ms after
        // the call.
        previous = std::move(frame);
        sincePrevious.restart();
        return still;
    }, milliseconds);
}

void MainWindowBench::scrollIntoView(QQuickItem *item)
{
    // Only the nearest flickable around the item is scrolled, and only vertically; without one
    // nothing happens.
    for (QQuickItem *view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        auto *content = view->property("contentItem").value<QQuickItem *>();
        // The item's box: a text field's bounding rect is only its text, without the padding around it.
        const QRectF shown = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        // Moves the view no further than needed. With contentY 100 and height 400, the view shows
        // 100 to 500: an item at 480 to 530 sets contentY to 130, one at 60 to 90 sets it to 60,
        // and one at 200 to 240 leaves it alone.
        const qreal top = view->property("contentY").toReal();
        if (shown.top() < top)
            view->setProperty("contentY", shown.top());
        else if (shown.bottom() > top + view->height())
            view->setProperty("contentY", shown.bottom() - view->height());
        return;
    }
}

void MainWindowBench::openSection(const QString &section)
{
    // The section's name forms both object names: "messages" clicks "row-messages" and waits for
    // "screen-messages".
    ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("row-") + section)));
    // The stack takes no input while it changes screens, as a user's click in that moment is lost too.
    ASSERT_TRUE(waitUntil([&] {
        return find(QStringLiteral("screen-") + section) && !find(QStringLiteral("screenStack"))->property("busy").toBool();
    }, 5000)) << section.toStdString() << " did not open";
}

qsizetype MainWindowBench::adbCommandsWith(const QString &word) const
{
    qsizetype count = 0;
    // An argument must equal the word, not just contain it, and a command that repeats the word
    // still counts once.
    for (const auto &invocation : simulator.invocations())
        count += invocation.argv.contains(word) ? 1 : 0;
    return count;
}

bool MainWindowBench::waitUntil(const std::function<bool()> &condition, int milliseconds)
{
    // Events are processed between checks, so the app, which shares this thread, can reach the
    // awaited state. Reaching the limit returns false and leaves the failure to the caller.
    return QTest::qWaitFor(condition, milliseconds);
}
