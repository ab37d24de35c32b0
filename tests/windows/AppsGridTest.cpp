/*
 * Tests the app list page from its parts up to the whole: search, the choice of phone for a
 * window, icon decoding and delivery, and then the controller against a simulated phone. In the
 * controller tests connectWith() brings up phone, device list and bridge, and appearAndLoad() then
 * fills the model, so rows can be read only after both. Actions go in through the controller;
 * results are read from model rows, signals, the toast and the adb command lines. The icon store
 * and the user defaults are shared beyond one test, so entries that tests put there directly are
 * removed at the end.
 */
#include "AppsFixture.h"
#include "support/DevicePoll.h"

#include "adb/DeviceManager.h"
#include "platform/UserDefaults.h"
#include "windows/AppIconProvider.h"
#include "windows/AppIconStore.h"
#include "windows/AppWindowRequest.h"
#include "windows/AppsController.h"
#include "windows/InstalledAppsModel.h"
#include "windows/MirrorWindowState.h"

#include <QQuickImageResponse>
#include <QQuickTextureFactory>
#include <QThread>

#include <gtest/gtest.h>

namespace {

InstalledApp installed(const QString &package, const QString &label, bool system = false)
{
    return InstalledApp{package, label, system, std::nullopt};
}

QStringList packagesOf(const QList<InstalledApp> &apps)
{
    QStringList found;
    for (const InstalledApp &app : apps)
        found.append(app.package);
    return found;
}

TEST(InstalledAppsFilter, KeepsTheBridgeOrderAndMatchesLabelOrPackageInAnyCase)
{
    // Not in alphabetical order, so a filter that sorted its result would fail.
    const QList<InstalledApp> apps{installed("com.kakao.talk", "카카오톡"), installed("com.android.settings", "Settings", true),
                                   installed("org.example.notes", "Notes"), installed("com.example.multi", "Line\nBreak")};
    struct Case
    {
        QString query;
        QStringList expected;
    };
    // Each expected list keeps the source order. "COM." leaves out only org.example.notes, and "e"
    // leaves out only com.kakao.talk, which has no such letter in label or package.
    const QList<Case> cases{
        {"", packagesOf(apps)},
        {"   \t ", packagesOf(apps)},  // only blanks: every app
        {"SETTINGS", {"com.android.settings"}},  // system apps are found too
        {"settings", {"com.android.settings"}},
        {"  notes\t", {"org.example.notes"}},
        {"kakao", {"com.kakao.talk"}},  // by the package alone
        {"카카오", {"com.kakao.talk"}},
        {"COM.", {"com.kakao.talk", "com.android.settings", "com.example.multi"}},
        {"zzz", {}},
        {"\n", {"com.example.multi"}},  // a line break is part of the text, not trimmed
        {"e", {"com.android.settings", "org.example.notes", "com.example.multi"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(packagesOf(InstalledAppsModel::filtered(apps, c.query)), c.expected) << c.query.toStdString();
}

// Transports keep the order given here.
PhysicalDevice phoneWith(const QString &id, QList<std::pair<QString, AdbDevice::ConnectionState>> transports)
{
    PhysicalDevice device;
    device.id = id;
    for (const auto &[serial, state] : transports) {
        AdbDevice transport;
        transport.serial = serial;
        transport.state = state;
        device.transports.append(transport);
    }
    return device;
}

TEST(AppWindowPhone, OpensOnThePhoneTheListCameFromWhileItIsReady)
{
    using S = AdbDevice::ConnectionState;
    const PhysicalDevice pixel = phoneWith("pixel", {{"PIXEL7", S::Device}});
    const PhysicalDevice galaxy = phoneWith("galaxy", {{"R58M", S::Device}, {"192.168.0.7:5555", S::Device}});
    const PhysicalDevice offline = phoneWith("old", {{"OLD1", S::Offline}});
    struct Case
    {
        const char *name;
        QList<PhysicalDevice> phones;
        std::optional<QString> bridgeSerial;
        std::optional<QString> expected;
    };
    // A bridge phone that is missing or not ready is passed over for another ready one. With R58M
    // gone and OLD1 offline, PIXEL7 is chosen; with OLD1 alone there is no serial at all.
    const QList<Case> cases{
        {"bridge's phone second", {pixel, galaxy}, QString("R58M"), QString("192.168.0.7:5555")},
        {"bridge on the Wi-Fi transport", {pixel, galaxy}, QString("192.168.0.7:5555"), QString("192.168.0.7:5555")},
        {"no bridge phone", {pixel, galaxy}, std::nullopt, QString("PIXEL7")},
        {"bridge phone gone", {offline, pixel}, QString("R58M"), QString("PIXEL7")},
        {"bridge phone not ready", {offline, pixel}, QString("OLD1"), QString("PIXEL7")},
        {"no ready phone", {offline}, QString("OLD1"), std::nullopt},
        {"no phone", {}, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppsController::windowSerial(c.phones, c.bridgeSerial), c.expected) << c.name;
}

TEST(AppIcons, RenderDecodesStrictBase64ImagesOnly)
{
    const auto icon = AppIconProvider::render(AppsFixture::pngBase64(Qt::red), QSize(112, 112));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->size(), QSize(112, 112));
    // The centre of the 112x112 image lies well away from the rounded corners, and scaling a
    // single-colour picture leaves its colour as it was.
    EXPECT_EQ(QColor(icon->pixel(56, 56)), QColor(Qt::red));
    EXPECT_EQ(qAlpha(icon->pixel(0, 0)), 0) << "corners are rounded off";
    // An invalid size means no scaling, so the picture keeps its own 24x24.
    EXPECT_EQ(AppIconProvider::render(AppsFixture::pngBase64(), QSize())->size(), QSize(24, 24));
    const QString png = AppsFixture::pngBase64();
    // Covers empty text, characters outside base64, base64 that holds no image, a line break
    // inside a good picture and a damaged end. A lenient decoder would skip the line break and
    // still draw the picture, so that case tells strict decoding apart.
    for (const QString &bad : {QString(), QString("not base64!"), QString("aGVsbG8="), png.left(10) + "\n" + png.mid(10),
                               png.left(png.size() - 8) + "@@@@@@@@"})
        EXPECT_FALSE(AppIconProvider::render(bad, QSize(56, 56))) << bad.left(20).toStdString();
}

TEST(AppIcons, TheProviderDrawsOnAWorkerAndAnswersAnErrorForNoImage)
{
    AppIconProvider provider;
    // Hands back the finished response together with the thread that reported it. The response
    // stays owned by the caller, so its error text and texture can still be read.
    const auto request = [&](const QString &key) {
        std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(key, QSize(56, 56)));
        QThread *thread = nullptr;
        // A direct connection runs the lambda in the thread that emits the signal. A queued one
        // would run it in the test's thread and hide where the work was done.
        QObject::connect(response.get(), &QQuickImageResponse::finished, response.get(),
                         [&] { thread = QThread::currentThread(); }, Qt::DirectConnection);
        QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
        // The count is looked at first because wait() only notices new signals: if the response
        // had already finished, it would sit out the full five seconds.
        EXPECT_TRUE(finished.count() > 0 || finished.wait(5000));
        return std::make_pair(std::move(response), thread);
    };
    const quint64 good = AppIconStore::shared().add(AppsFixture::pngBase64(Qt::blue));
    const quint64 bad = AppIconStore::shared().add(QStringLiteral("bm90IGFuIGltYWdl"));
    {
        auto [response, thread] = request(QString::number(good));
        EXPECT_NE(thread, QThread::currentThread());
        EXPECT_TRUE(response->errorString().isEmpty());
        // The caller owns the factory it is given, hence the smart pointer.
        std::unique_ptr<QQuickTextureFactory> texture(response->textureFactory());
        EXPECT_EQ(texture->image().size(), QSize(56, 56));
    }
    // Three ways to have no image: a stored text that cannot be drawn, a number without a stored
    // text and a key that is no number.
    for (const QString &key : {QString::number(bad), QStringLiteral("999999999"), QStringLiteral("x")}) {
        auto [response, thread] = request(key);
        EXPECT_FALSE(response->errorString().isEmpty()) << key.toStdString();
    }
    AppIconStore::shared().remove(good);
    AppIconStore::shared().remove(bad);
}

// The fixture base is built before the members and destroyed after them, so simulator and bridge
// outlive the controller that uses them.
class AppsControllerTest : public ::testing::Test, public AppsFixture
{
protected:
    AppsControllerTest()
    {
        controller.setMirrorState(&mirrorState);
        // Set by name, as QML would do. A misspelt name would not fail to compile; Qt would just
        // add a dynamic property and the controller would get no device list.
        controller.setProperty("deviceManager", QVariant::fromValue<QObject *>(&devices));
    }

    // The controller gets the bridge only once it is connected. The assertion leaves just this
    // helper, so a test goes on after a failed connection and reports further failures.
    void connectWith(const QJsonArray &apps, const QJsonObject &extra = {})
    {
        startPhone(apps, extra);
        pollDevices(devices);
        ASSERT_TRUE(connectBridge()) << bridge().failureMessage().toStdString();
        controller.setProperty("bridge", QVariant::fromValue<QObject *>(&bridge()));
    }

    // Loads the list as the page does when shown.
    void appearAndLoad()
    {
        controller.appear();
        // Relies on appear() turning loading on before it returns; otherwise the wait would end at
        // once with nothing loaded.
        ASSERT_TRUE(waitUntil([&] { return !controller.isLoading(); }, 10000));
    }

    InstalledAppsModel &model() { return *controller.apps(); }
    QString rowValue(int row, InstalledAppsModel::Role role)
    {
        return model().data(model().index(row), role).toString();
    }

    // The controller is declared last and so destroyed first, while the device list and mirror
    // state it points to still exist.
    DeviceManager devices;
    MirrorWindowState mirrorState{nullptr};
    AppsController controller;
};

TEST_F(AppsControllerTest, RowsFollowTheBridgeListAndTheSearch)
{
    connectWith(threeApps());
    // Connecting alone does not fill the model; that takes appear().
    EXPECT_TRUE(model().isSourceEmpty());
    appearAndLoad();
    ASSERT_EQ(model().count(), 3);
    EXPECT_FALSE(model().isSourceEmpty());
    EXPECT_EQ(rowValue(0, InstalledAppsModel::PackageRole), "com.kakao.talk");
    EXPECT_EQ(rowValue(1, InstalledAppsModel::LabelRole), "Settings");
    EXPECT_TRUE(model().data(model().index(1), InstalledAppsModel::SystemRole).toBool());
    // Only the start is compared, as the address ends in a key handed out by the shared icon
    // store.
    EXPECT_TRUE(rowValue(0, InstalledAppsModel::IconSourceRole).startsWith("image://installedappicon/"));
    EXPECT_EQ(rowValue(2, InstalledAppsModel::IconSourceRole), "");

    QSignalSpy counted(&model(), &InstalledAppsModel::countChanged);
    model().setQuery("NOTE");
    EXPECT_EQ(model().count(), 1);
    EXPECT_EQ(rowValue(0, InstalledAppsModel::PackageRole), "org.example.notes");
    model().setQuery("nothing like it");
    EXPECT_EQ(model().count(), 0);
    EXPECT_FALSE(model().isSourceEmpty()) << "a search without matches is not an empty list";
    // The count goes from 3 to 1 to 0, one signal for each step.
    EXPECT_EQ(counted.count(), 2);

    // A list shown again is not reloaded.
    companion.clearLogs();
    controller.appear();
    // A request that must not come cannot be polled for, so a fixed time is allowed for it.
    QTest::qWait(300);
    EXPECT_FALSE(companion.receivedTypes().contains("apps.list"));
}

TEST_F(AppsControllerTest, IconsThatArriveLaterUpdateTheirTilesInPlace)
{
    connectWith(threeApps());
    appearAndLoad();
    const QString kakaoIcon = rowValue(0, InstalledAppsModel::IconSourceRole);
    QSignalSpy reset(&model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);

    // Notes gets its first picture and KakaoTalk a replacement. They are sent in the reverse of
    // the row order, so icons must be matched by package and not by position.
    companion.push("apps.icons", {{"icons", QJsonArray{QJsonObject{{"package", "org.example.notes"}, {"icon", pngBase64(Qt::red)}},
                                                       QJsonObject{{"package", "com.kakao.talk"}, {"icon", pngBase64(Qt::green)}}}}});
    // Waits for row 2 only, though row 0 is checked as well: both pictures travel in one message
    // and have to be applied together.
    ASSERT_TRUE(waitUntil([&] { return !rowValue(2, InstalledAppsModel::IconSourceRole).isEmpty(); }));
    EXPECT_EQ(reset.count(), 0) << "the grid keeps its tiles";
    // At least one, since the two rows may be announced together or one by one.
    EXPECT_GE(changed.count(), 1);
    const QString newKakaoIcon = rowValue(0, InstalledAppsModel::IconSourceRole);
    EXPECT_NE(newKakaoIcon, kakaoIcon) << "a new picture gets a new address, so no cached image stands in for it";
    EXPECT_NE(newKakaoIcon, rowValue(2, InstalledAppsModel::IconSourceRole));
    // The store key is the last part of the icon address.
    const quint64 key = newKakaoIcon.section('/', -1).toULongLong();
    EXPECT_EQ(AppIconStore::shared().text(key), pngBase64(Qt::green));
    EXPECT_FALSE(AppIconStore::shared().text(kakaoIcon.section('/', -1).toULongLong())) << "the replaced text is let go";
}

TEST_F(AppsControllerTest, FailedReloadsLeaveTheListAsItWas)
{
    connectWith(threeApps());
    appearAndLoad();
    ASSERT_EQ(model().count(), 3);
    // A reply without a list, one whose list is text and one that reports failure.
    const QList<QJsonObject> badReplies{QJsonObject{}, QJsonObject{{"apps", "many"}}, QJsonObject{{"ok", false}}};
    for (const QJsonObject &reply : badReplies) {
        // The phone still lists its three apps; only the answer to apps.list is replaced.
        setPhoneState(threeApps(), {{"replies", QJsonObject{{"apps.list", reply}}}});
        QSignalSpy loading(&controller, &AppsController::loadingChanged);
        controller.refresh();
        // Loading is on as soon as refresh() returns, so the wait below cannot pass before the
        // reload has begun.
        EXPECT_TRUE(controller.isLoading());
        ASSERT_TRUE(waitUntil([&] { return !controller.isLoading(); }, 10000));
        EXPECT_EQ(model().count(), 3) << QJsonDocument(reply).toJson().toStdString();
    }
    // No answer in time: the same.
    setPhoneState(threeApps(), {{"faults", QJsonObject{{"silent", QJsonArray{"apps.list"}}}}});
    controller.refresh();
    // No reply comes here, so loading can end only by the request giving up, which must happen
    // within these ten seconds.
    ASSERT_TRUE(waitUntil([&] { return !controller.isLoading(); }, 10000));
    EXPECT_EQ(model().count(), 3);
}

TEST_F(AppsControllerTest, WithoutAConnectedBridgeARefreshEndsQuietly)
{
    // The phone is visible to adb, but no companion is started and the bridge is not connected.
    simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
    controller.setProperty("bridge", QVariant::fromValue<QObject *>(&bridge()));
    QSignalSpy loading(&controller, &AppsController::loadingChanged);
    controller.appear();
    // Waits for the signal to fire twice, on and off again. isLoading() is also false before
    // loading begins, so it alone would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return loading.count() == 2; }, 5000));
    EXPECT_FALSE(controller.isLoading());
    EXPECT_TRUE(model().isSourceEmpty());
    // A refresh that ended without a bridge must not block the next one.
    controller.refresh();
    ASSERT_TRUE(waitUntil([&] { return !controller.isLoading(); }, 5000));
    EXPECT_EQ(model().count(), 0);
}

TEST_F(AppsControllerTest, OpenOnPhoneAsksForTheMirrorWindowBeforeTheLaunchRuns)
{
    connectWith(threeApps());
    appearAndLoad();
    simulator.clearInvocations();
    QSignalSpy popout(&mirrorState, &MirrorWindowState::popoutWindowRequested);
    controller.openOnPhone("com.kakao.talk");
    // Checked before the event loop runs again, so the request must be emitted inside
    // openOnPhone() itself and not after the launch.
    EXPECT_EQ(popout.count(), 1) << "at once";
    EXPECT_TRUE(mirrorState.detached());
    // The toast marks the end of the launch, so the command has been recorded by the time the
    // command lines are read.
    ASSERT_TRUE(waitUntil([&] { return bridge().phoneActionToast().has_value(); }));
    EXPECT_EQ(*bridge().phoneActionToast(), "휴대폰에서 ‘카카오톡’을 열었어요");
    EXPECT_TRUE(commandLines().contains("-s R58M shell monkey -p com.kakao.talk -c android.intent.category.LAUNCHER 1"))
        << commandLines().join('\n').toStdString();
}

TEST_F(AppsControllerTest, AppWindowRequestsCarryTheAppAndANewIdEachTime)
{
    connectWith(threeApps());
    appearAndLoad();
    QSignalSpy requested(&controller, &AppsController::appWindowRequested);
    controller.openAppWindow("com.android.settings");
    controller.openAppWindow("com.android.settings");
    ASSERT_EQ(requested.count(), 2);
    // The first argument of each emission is the request as a map, turned back into the type a
    // window would use.
    const auto first = AppWindowRequest::fromVariant(requested[0][0].toMap());
    const auto second = AppWindowRequest::fromVariant(requested[1][0].toMap());
    // Both must have been read back before they are dereferenced below.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->serial, serial);
    EXPECT_EQ(first->package, "com.android.settings");
    EXPECT_EQ(first->label, "Settings");
    EXPECT_EQ(first->width, 1080);
    EXPECT_EQ(first->height, 2340);
    EXPECT_EQ(first->dpi, 420);
    EXPECT_NE(first->id, second->id) << "a second window, not the first one again";
    EXPECT_FALSE(first->id.isNull());

    // No ready phone: nothing opens.
    simulator.setTransports({{serial, QStringLiteral("offline"), phone, {}}});
    // The controller goes by the device list, which learns that the phone went offline only
    // through a poll.
    pollDevices(devices);
    controller.openAppWindow("com.android.settings");
    EXPECT_EQ(requested.count(), 2);
}

TEST_F(AppsControllerTest, UninstallRemovesTheAppOnlyWhenThePhoneReportsSuccess)
{
    connectWith(threeApps());
    appearAndLoad();
    // The command ends with status 0 and only its text says Failure, so the outcome has to be
    // judged by the text.
    simulator.setFault("-s R58M shell pm uninstall --user 0 org.example.notes", 0, "Failure [DELETE_FAILED_INTERNAL_ERROR]\n", "");
    controller.uninstall("org.example.notes");
    ASSERT_TRUE(waitUntil([&] { return commandLines().filter("pm uninstall").size() == 1; }));
    // The command has run by now; this leaves time for a wrong removal to reach the model.
    QTest::qWait(300);
    EXPECT_EQ(model().count(), 3);

    controller.uninstall("com.kakao.talk");
    ASSERT_TRUE(waitUntil([&] { return model().count() == 2; }));
    EXPECT_EQ(packages(), (QStringList{"com.android.settings", "org.example.notes"}));
    // One record for two attempts: the answer set above stood in for the first uninstall, so only
    // the second took effect.
    ASSERT_EQ(phoneRecords("uninstalled.jsonl").size(), 1);
}

// Package names come from the phone; one that is not a package name never reaches its shell.
TEST_F(AppsControllerTest, HostilePackageNamesNeverReachThePhoneShell)
{
    // In a shell the semicolon would end the package command and start touch, which leaves a file
    // that the test can look for.
    const QString hostile = QStringLiteral("com.evil;touch /sdcard/owned");
    connectWith({app(hostile, "Evil"), app("com.fine.app", "Fine")});
    appearAndLoad();
    // The odd name is still listed; it is turned away only when an action uses it.
    ASSERT_EQ(model().count(), 2);
    simulator.clearInvocations();
    controller.openOnPhone(hostile);
    // The refusal must be reported as well, otherwise this wait would time out.
    ASSERT_TRUE(waitUntil([&] { return bridge().phoneActionToast().has_value(); }));
    EXPECT_EQ(*bridge().phoneActionToast(), "앱을 열지 못했어요");
    controller.uninstall(hostile);
    QTest::qWait(300);
    for (const QString &line : commandLines())
        EXPECT_FALSE(line.contains("owned")) << line.toStdString();
    // Looks at the phone's storage in addition to the command lines, so an effect would show even
    // if no recorded line contained the name.
    EXPECT_FALSE(QFile::exists(simulator.localPathOf(phone, "/sdcard/owned")));
    EXPECT_EQ(model().count(), 2);
}

TEST_F(AppsControllerTest, TheClosedPromotionStaysClosedAfterARelaunch)
{
    EXPECT_FALSE(controller.promoDismissed());
    QSignalSpy changed(&controller, &AppsController::promoDismissedChanged);
    controller.dismissPromo();
    EXPECT_TRUE(controller.promoDismissed());
    EXPECT_EQ(changed.count(), 1);
    // Writes the setting to disk, because the second UserDefaults below reads the file itself.
    ASSERT_TRUE(UserDefaults::standard().synchronize());
    // What the next launch reads.
    UserDefaults relaunched(UserDefaults::defaultFilePath());
    // Shows that the value was really saved, which reading a default would not.
    EXPECT_TRUE(relaunched.hasStoredValue("appsMultiWindowPromoDismissed"));
    EXPECT_EQ(relaunched.storedValue("appsMultiWindowPromoDismissed"), QJsonValue(true));
    AppsController nextPage;
    EXPECT_TRUE(nextPage.promoDismissed());
    // Left in place, the stored value would make the first expectation of this test fail on its
    // next run.
    UserDefaults::standard().remove("appsMultiWindowPromoDismissed");
}

} // namespace
