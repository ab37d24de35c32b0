/*
 * Puts the devices page in an offscreen QML scene and checks what it shows and where its buttons
 * lead. What a test sets on the simulated phone reaches the page through a poll: the transports go
 * into the simulator, pollDevices brings them into the device manager, and the page, given that
 * manager as a property, draws them. Each test therefore prepares the simulator and polls before
 * it calls show(). Items are then looked up by object name, which needs the scene that show()
 * creates. Battery and notifications take another way, from the companion through the bridge the
 * page connects.
 */
#include "../bridge/BridgeTestBench.h"
#include "support/DevicePoll.h"
#include "../ui/QuickScene.h"

#include "adb/DeviceManager.h"
#include "ui/NavigationModel.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Static QML plugins have to be named in the program itself, or the linker may drop them and the
// QML imports fail at run time.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_NotificationsPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_PairingPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_ClipboardPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_HomePlugin)

namespace {

using State = BridgeManager::State;

// The serial names the adb transport, while "galaxy" is the key under which the simulator keeps
// that phone's properties and files. Neither is the hardware serial the phone reports, HW-GALAXY.
const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
const QString code = QStringLiteral("ABCD2345EFGH");

// A null QString still becomes a JSON string, so a notification without title or text carries the
// key with an empty value.
QJsonObject notification(const QString &key, const QString &title, const QString &text)
{
    return {{"key", key}, {"package", "com.kakao.talk"}, {"app", "카카오톡"}, {"title", title}, {"text", text},
            {"postTime", 1700000000000.0}};
}

QByteArray png()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// The devices page offscreen against the simulated phone and its companion app.
class DeviceListViewTest : public ::testing::Test, public BridgeTestBench
{
protected:
    // The companion gets its code and state before it starts, and the bridge is handed to QML
    // before show() loads a page that uses it.
    DeviceListViewTest()
    {
        simulator.setProperties(phone, {{QStringLiteral("ro.serialno"), QStringLiteral("HW-GALAXY")},
                                        {QStringLiteral("ro.product.model"), QStringLiteral("SM-S918N")},
                                        {QStringLiteral("ro.product.manufacturer"), QStringLiteral("samsung")}});
        companion.install();
        companion.setCode(code);
        // Each entry is a case: n2 has no title, so its text has to serve as the headline; n3 has
        // neither and must vanish; n5 is the fourth one left after that, one more than the card
        // shows.
        companion.setState({{"battery", 12},
                            {"notifications", QJsonArray{notification("n1", "엄마", "저녁 먹자"),
                                                         notification("n2", QString(), "본문만 있어요"),
                                                         notification("n3", QString(), QString()),
                                                         notification("n4", "넷째", "보여요"),
                                                         notification("n5", "다섯째", "안 보여요")}}});
        companion.start();
        BridgeManager::setQmlInstance(&bridge());
    }
    // The scene goes first, while the bridge, the device manager and the navigation model that its
    // page uses still exist. In a test that never called show() the pointer is null and the delete
    // does nothing.
    ~DeviceListViewTest() override
    {
        delete scene;
        BridgeManager::setQmlInstance(nullptr);
    }

    // Clears forceWelcome on the page's model after loading, so that the polled devices decide
    // what is shown. It has to return void because ASSERT_NE leaves the function with a plain
    // return.
    void show()
    {
        scene = new QuickScene(QSize(1000, 1600));
        page = scene->load(QStringLiteral("import QtQuick\nimport Quorvanta.Home\n"
                                          "DeviceListView { width: 1000; height: 1600 }"),
                           {{"deviceManager", QVariant::fromValue(&devices)},
                            {"navigation", QVariant::fromValue(&navigation)}});
        ASSERT_NE(page, nullptr);
        page->property("model").value<QObject *>()->setProperty("forceWelcome", false);
    }

    // A poll lists the phone before its profile has been read, so this also waits for the profile.
    // The card's title is built from it.
    void connectPhone(const QList<PhoneSimulator::Transport> &transports)
    {
        simulator.setTransports(transports);
        pollDevices(devices);
        ASSERT_TRUE(QTest::qWaitFor([&] { return devices.firstReadyPhone() && devices.firstReadyPhone()->profile; }, 10000));
    }

    // False means either that no such item exists or that it, or a parent of it, is hidden.
    // Expecting false therefore does not tell the two apart.
    bool shown(const QString &name) const
    {
        QQuickItem *item = scene->find(name);
        return item && item->isVisible();
    }
    // A missing item gives an empty string instead of a crash. Names such as "chipText" occur in
    // more than one chip, so "under" narrows the search to one of them.
    QString textOf(const QString &name, QQuickItem *under = nullptr) const
    {
        QQuickItem *item = scene->find(name, under);
        return item ? item->property("text").toString() : QString();
    }

    DeviceManager devices;
    NavigationModel navigation{QStringList{}};
    CompanionSimulator companion{simulator, phone};
    QuickScene *scene = nullptr;
    QQuickItem *page = nullptr;
};

TEST_F(DeviceListViewTest, NoPhoneShowsTheWelcomeWhoseButtonOpensThePairingSheet)
{
    // An empty list has to be polled first: before a first poll the page shows the welcome too,
    // but as searching.
    simulator.setTransports({});
    pollDevices(devices);
    show();
    ASSERT_TRUE(shown("welcomeView"));
    EXPECT_FALSE(shown("addDeviceButton"));
    EXPECT_FALSE(scene->find("welcomeView")->property("searching").toBool());

    scene->click(scene->find("connectButton"));
    EXPECT_TRUE(page->property("showPairing").toBool());
    QObject *sheet = page->findChild<QObject *>(QStringLiteral("pairingSheet"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 10000));

    // "켜는 법" shows the onboarding guide over the sheet, without a connect button; closing
    // the guide leaves the sheet open.
    QQuickItem *overlay = scene->window().contentItem();
    // The search starts at the window's content item because the sheets lie over the page and not
    // inside it.
    QQuickItem *guideButton = scene->find("guideButton", overlay);
    ASSERT_TRUE(guideButton);
    EXPECT_EQ(guideButton->property("text").toString(), QStringLiteral("켜는 법"));
    scene->click(guideButton);
    QObject *guideSheet = sheet->findChild<QObject *>(QStringLiteral("pairingGuideSheet"));
    ASSERT_NE(guideSheet, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return guideSheet->property("opened").toBool(); }, 10000));
    QQuickItem *guide = scene->find("onboardingGuide", overlay);
    ASSERT_TRUE(guide && guide->isVisible());
    // The button exists in the guide but is hidden here; find() must return it, as the result is
    // used directly.
    EXPECT_FALSE(scene->find("connectNow", guide)->isVisible());
    scene->click(scene->find("guideCloseButton", guide));
    // Waits for the guide to be gone altogether before checking that the sheet beneath it stayed
    // open.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !guideSheet->property("visible").toBool(); }, 10000));
    EXPECT_TRUE(sheet->property("opened").toBool());
}

TEST_F(DeviceListViewTest, AFailedPollShowsTheErrorFaceUntilARetryLoads)
{
    // The simulated "adb devices" exits with code 1 and this error text. The page's message
    // carries both, without the trailing line break.
    simulator.setFault(QStringLiteral("devices"), 1, QString(), QStringLiteral("adb: server closed\n"));
    pollDevices(devices);
    show();
    ASSERT_TRUE(shown("devicesError"));
    EXPECT_EQ(scene->find("devicesError")->property("message").toString(),
              QStringLiteral("adb 오류(코드 1): adb: server closed"));

    // The fault has to go before the click, or the retry would fail as well. With no transports
    // left, a successful poll leads to the welcome.
    simulator.clearFaults();
    simulator.setTransports({});
    scene->click(scene->find("retryButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("welcomeView"); }, 10000));
}

TEST_F(DeviceListViewTest, AConnectedPhoneShowsItsCardDashboardAndTheOtherPhones)
{
    // The picture is on the phone before it connects, so the page's first look at the camera
    // folder can find it.
    simulator.writePhoneFile(phone, QStringLiteral("/sdcard/DCIM/Camera/a.png"), png());
    connectPhone({{serial, QStringLiteral("device"), phone, {}},
                  {QStringLiteral("P8"), QStringLiteral("unauthorized"), QStringLiteral("pixel"), {}}});
    show();
    ASSERT_TRUE(shown("connectedHero"));
    EXPECT_TRUE(shown("addDeviceButton"));
    // The live preview runs for the phone, and the quick actions sit under the card.
    EXPECT_EQ(page->property("screenStore").value<QObject *>()->property("currentSerial").toString(), serial);
    EXPECT_TRUE(shown("screenPreview"));
    QQuickItem *hero = scene->find("connectedHero");
    // The market name is derived from the model SM-S918N and the manufacturer samsung set in the
    // constructor.
    EXPECT_EQ(textOf("heroTitle", hero), QStringLiteral("Samsung Galaxy S23 Ultra"));
    EXPECT_EQ(textOf("chipText", scene->find("connectionChip")), QStringLiteral("USB"));

    // The other phone under "다른 기기", unauthorized.
    QQuickItem *row = scene->find(QStringLiteral("deviceRow-P8"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(textOf("badgeText", row), QStringLiteral("인증 필요"));

    // The page asked the bridge to connect: the battery chip and the notifications follow it.
    ASSERT_TRUE(waitForState(State::Connected)) << bridge().failureMessage().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return textOf("chipText", scene->find("batteryChip")) == QStringLiteral("12%"); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("recentNotificationsCard"); }, 10000));
    QStringList headlines;
    for (QQuickItem *item : QuickScene::findAll(QStringLiteral("notificationHeadline"), scene->find("recentNotificationsCard")))
        headlines.append(item->property("text").toString());
    // The bridge keeps no notification without title and text; of the four it keeps, three show.
    EXPECT_EQ(headlines, (QStringList{QStringLiteral("엄마"), QStringLiteral("본문만 있어요"), QStringLiteral("넷째")}));

    // The photo strip, and its links into the gallery and the notifications.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("photoThumbnail"); }, 10000));
    // The thumbnail must hold decoded pixels; a visible item alone would not prove that the file
    // was fetched.
    EXPECT_FALSE(scene->find("photoThumbnail")->property("image").value<QImage>().isNull());
    scene->click(scene->find("photoTile"));
    EXPECT_EQ(navigation.selectionRawValue(), QStringLiteral("gallery"));
    scene->click(scene->find("cardLink", scene->find("recentNotificationsCard")));
    EXPECT_EQ(navigation.selectionRawValue(), QStringLiteral("notifications"));
}

TEST_F(DeviceListViewTest, APhoneWithoutPicturesHasNoPhotoCard)
{
    connectPhone({{serial, QStringLiteral("device"), phone, {}}});
    show();
    ASSERT_TRUE(shown("homeDashboard"));
    // A card that comes late would slip past an immediate check, so the page gets half a second to
    // look for pictures.
    QTest::qWait(500);
    EXPECT_FALSE(shown("recentPhotosCard"));
    // The section exists even with a single phone, but stays hidden since there is no other phone
    // to list.
    EXPECT_EQ(scene->find("otherDevices")->isVisible(), false);
}

} // namespace
