/*
 * Drives the QML gate against a real BridgeManager, simulated phones and a simulated companion,
 * and checks what it shows as phone, code, link and install change. The gate tests first set the
 * simulator's transports, then poll the DeviceManager so that it sees them, and then create the
 * gate. From there they act on items found by object name and read the gate's `shown` property.
 * Bridge work runs through the event loop, so its results are awaited with waitUntil. The last
 * test leaves the gate out and checks how ConnectedPhone picks the phone and serial.
 */
#include "BridgeTestBench.h"
#include "support/DevicePoll.h"

#include "adb/DeviceManager.h"
#include "ui/ConnectedPhone.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Statically linked QML plugins have to be referenced from code, or the linker may drop them and
// the gate's imports fail at run time.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_BridgePlugin)

namespace {

using State = BridgeManager::State;

// Two names for one phone: adb lists it by this serial, while the simulator keeps its files under
// phones/galaxy.
const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");

class BridgeGateTest : public ::testing::Test, public BridgeTestBench
{
protected:
    BridgeGateTest()
    {
        // The first bridge() call creates the bridge, which reads the timing and keyring fields
        // then. A test body that changes those fields comes too late.
        BridgeManager::setQmlInstance(&bridge());
        engine.addImportPath(QStringLiteral("qrc:/"));
    }
    ~BridgeGateTest() override
    {
        // The gate has no owner but this fixture: setParentItem sets a visual parent, not an
        // owner. Deleting it here, before the members go, means it never outlives its engine,
        // window or device manager.
        delete gate;
        BridgeManager::setQmlInstance(nullptr);
    }

    void showGate()
    {
        QQmlComponent component(&engine);
        // The "wrapped" rectangle stands for the content behind the gate, so whether find()
        // returns it tells whether that content has been created.
        component.setData("import QtQuick\nimport Quorvanta.Bridge\n"
                          "BridgeGate { width: 700; height: 500\n"
                          "  Rectangle { objectName: \"wrapped\"; color: \"green\" } }",
                          QUrl());
        gate = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{QStringLiteral("deviceManager"), QVariant::fromValue(&devices)}}));
        ASSERT_NE(gate, nullptr) << component.errorString().toStdString();
        gate->setParentItem(window.contentItem());
    }

    void poll() { pollDevices(devices); }
    QQuickItem *find(const QString &name) const { return gate->findChild<QQuickItem *>(name); }
    // False both for an item that is hidden and for one that doesn't exist; tests that need to
    // tell these apart call find() as well.
    bool isShown(const QString &name) const
    {
        QQuickItem *item = find(name);
        return item && item->isVisible();
    }
    QString shown() const { return gate->property("shown").toString(); }
    QByteArray launches() const
    {
        QFile file(simulator.stateDir() + QStringLiteral("/phones/galaxy/launches.jsonl"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are destroyed in reverse order, so the device manager handed to the gate outlives
    // the QML engine.
    DeviceManager devices;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *gate = nullptr;
    CompanionSimulator companion{simulator, phone};
};

TEST_F(BridgeGateTest, ShowsNoticePanelConnectingAndContentAsThePhoneAndBridgeChange)
{
    simulator.setTransports({{serial, QStringLiteral("unauthorized"), phone, {}}});
    poll();
    showGate();
    EXPECT_EQ(shown(), QStringLiteral("noPhone"));
    EXPECT_TRUE(isShown(QStringLiteral("noPhoneNotice")));
    EXPECT_FALSE(find(QStringLiteral("wrapped")));

    // A ready phone without a readable code: the attempt ends before any socket, the panel stays.
    simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
    poll();
    // The logged launch marks how far the attempt got. That nothing follows can't be awaited as an
    // event, so a fixed pause gives a wrong state time to appear.
    ASSERT_TRUE(waitUntil([&] { return bridge().currentSerial() == serial; }));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(simulator.stateDir() + "/phones/galaxy/launches.jsonl"); }));
    QTest::qWait(300);
    EXPECT_EQ(shown(), QStringLiteral("panel"));
    EXPECT_EQ(bridge().state(), State::Idle);
    EXPECT_FALSE(isShown(QStringLiteral("failureLabel")));
    QQuickItem *connectButton = find(QStringLiteral("connectButton"));
    QQuickItem *codeField = find(QStringLiteral("codeField"));
    ASSERT_TRUE(connectButton && codeField);
    EXPECT_FALSE(connectButton->isEnabled());

    // Typing: every edit reaches the bridge; twelve letters and digits enable the button.
    const auto type = [&](const QString &text) {
        // Setting the text from code doesn't emit textEdited, which stands for user edits, so the
        // signal is raised by hand.
        codeField->setProperty("text", text);
        QMetaObject::invokeMethod(codeField, "textEdited");
    };
    // Without its dashes this is 4 + 4 + 3 = 11 characters, one short. The bridge still receives
    // the text as typed, dashes included.
    type(QStringLiteral("abcd-efgh-234"));
    EXPECT_EQ(bridge().token(), QStringLiteral("abcd-efgh-234"));
    EXPECT_FALSE(connectButton->isEnabled());
    // A screen reader's press on the disabled button starts nothing, as a click would not.
    QAccessible::queryAccessibleInterface(connectButton)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(bridge().state(), State::Idle);
    type(QStringLiteral("abcd-efgh-2345"));
    EXPECT_TRUE(connectButton->isEnabled());

    companion.install();
    companion.setCode(QStringLiteral("ABCDEFGH2345"));
    companion.start();
    // The typed "abcd-efgh-2345" matches the companion's "ABCDEFGH2345" once dashes and case are
    // evened out. The companion has to be listening before this click.
    QMetaObject::invokeMethod(connectButton, "clicked");
    ASSERT_TRUE(waitUntil([&] { return shown() == QStringLiteral("content"); }));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("wrapped")) != nullptr; }));

    // The link breaks: the panel comes back with the message under it.
    companion.closeSockets(4002);
    ASSERT_TRUE(waitUntil([&] { return shown() == QStringLiteral("panel"); }));
    EXPECT_TRUE(isShown(QStringLiteral("failureLabel")));
    // The content is gone, not just hidden: find() would still return a hidden item.
    EXPECT_FALSE(find(QStringLiteral("wrapped")));

    // Losing the phone shows the notice and starts nothing.
    simulator.setTransports({});
    poll();
    EXPECT_EQ(shown(), QStringLiteral("noPhone"));
}

TEST_F(BridgeGateTest, InstallAndOpenDisablesItselfUntilTheInstallEndsThenConnects)
{
    simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
    poll();
    // Having this file in the resource folder is what makes the button install as well as open.
    // Two bytes are enough for the simulated install.
    QFile apk(simulator.resourceDir() + QStringLiteral("/QuorvantaCompanion.apk"));
    ASSERT_TRUE(apk.open(QIODevice::WriteOnly));
    apk.write("PK");
    apk.close();
    companion.setCode(QStringLiteral("ABCDEFGH2345"));
    companion.start();
    showGate();
    // Nothing installed yet: the first attempt finds no code.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(simulator.stateDir() + "/phones/galaxy/launches.jsonl"); }));
    QTest::qWait(300);
    ASSERT_EQ(shown(), QStringLiteral("panel"));

    QQuickItem *install = find(QStringLiteral("installButton"));
    ASSERT_TRUE(install);
    QMetaObject::invokeMethod(install, "clicked");
    // Checked with no wait in between: the click itself has to set the flag and disable the
    // button, so that a second press can't start another install.
    EXPECT_TRUE(gate->property("installing").toBool());
    EXPECT_FALSE(install->isEnabled());
    EXPECT_EQ(install->property("text").toString(), QStringLiteral("설치하고 여는 중…"));
    ASSERT_TRUE(waitUntil([&] { return shown() == QStringLiteral("content"); }));
    // The bridge's own retry may connect before the install run has opened the app.
    EXPECT_TRUE(waitUntil([&] { return !gate->property("installing").toBool(); }));
}

TEST_F(BridgeGateTest, AWrongCodeShowsTheWrongCodeMessageAndNoSocketText)
{
    simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
    poll();
    companion.setCode(QStringLiteral("ABCDEFGH2345"));
    companion.start();
    // Twelve letters and digits without the dashes, so the code is well formed and it is the
    // companion that turns it down, not a check before the connection.
    bridge().setToken(QStringLiteral("WRNG-CODE-2345"));
    showGate();
    ASSERT_TRUE(waitUntil([&] { return bridge().state() == State::Failed; }));
    EXPECT_EQ(shown(), QStringLiteral("panel"));
    ASSERT_TRUE(isShown(QStringLiteral("failureLabel")));
    // Joins the texts of the label's children, so the exact comparison also fails if socket error
    // text is added beside the message.
    QString label;
    for (QQuickItem *child : find(QStringLiteral("failureLabel"))->childItems())
        label += child->property("text").toString();
    EXPECT_EQ(label, QStringLiteral("연결 코드가 만료된 것 같아요. 휴대폰의 컴패니언 앱에 표시된 연결 코드를 다시 입력해 주세요."));
    EXPECT_EQ(companion.connectionLog().first().value("event"), QStringLiteral("rejected"));
}

TEST_F(BridgeGateTest, WithoutACarriedAppTheGateAsksForTheInstallFirstAndStillOpensTheApp)
{
    simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
    poll();
    showGate();
    QQuickItem *open = find(QStringLiteral("installButton"));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->property("text").toString(), QStringLiteral("휴대폰에서 컴패니언 앱 열기"));
    EXPECT_FALSE(isShown(QStringLiteral("installFirstNotice")));
    // Invoking "clicked" emits the signal even on a disabled button, so the test waits for the
    // state in which a user could press it.
    ASSERT_TRUE(waitUntil([&] { return open->isEnabled(); }));

    QMetaObject::invokeMethod(open, "clicked");
    EXPECT_EQ(find(QStringLiteral("installFirstNotice"))->property("text").toString(),
              QStringLiteral("이 빌드에는 컴패니언 앱 설치 파일이 없어요. "
                             "휴대폰에 Quorvanta 컴패니언 앱을 먼저 설치한 뒤 다시 눌러 주세요."));
    ASSERT_TRUE(waitUntil([&] { return launches().contains("dev.bremmarod.quorvanta/.MainActivity"); }));
    ASSERT_TRUE(waitUntil([&] { return !gate->property("installing").toBool(); }));
    EXPECT_EQ(shown(), QStringLiteral("panel"));
    EXPECT_TRUE(isShown(QStringLiteral("installFirstNotice")));
    // No package list on the simulated phone shows that the press opened the app without
    // installing anything.
    EXPECT_FALSE(QFile::exists(simulator.stateDir() + QStringLiteral("/phones/galaxy/packages.txt")));
}

TEST_F(BridgeGateTest, TheGateServesTheFirstReadyPhoneThroughItsPreferredTransport)
{
    // Transports are matched to a phone by ro.serialno, so the expected id is R58HW and not the
    // adb serial R58M.
    simulator.setProperties(QStringLiteral("pixel"), {{QStringLiteral("ro.serialno"), QStringLiteral("P8HW")}});
    simulator.setProperties(phone, {{QStringLiteral("ro.serialno"), QStringLiteral("R58HW")}});
    // The unauthorized pixel comes first but is passed over as not ready. Galaxy has two ready
    // transports, and the Wi-Fi one wins although it is listed last.
    simulator.setTransports({{QStringLiteral("P8"), QStringLiteral("unauthorized"), QStringLiteral("pixel"), {}},
                             {serial, QStringLiteral("device"), phone, {}},
                             {QStringLiteral("192.168.1.7:5555"), QStringLiteral("device"), phone, {}}});
    poll();
    ConnectedPhone connected;
    // The spy exists before the manager is set, so going from no phone to R58HW counts as the
    // first change.
    QSignalSpy changes(&connected, &ConnectedPhone::phoneIdChanged);
    connected.setDeviceManager(&devices);
    EXPECT_EQ(connected.phoneId(), QStringLiteral("R58HW"));
    EXPECT_EQ(connected.serial(), QStringLiteral("192.168.1.7:5555"));
    EXPECT_EQ(changes.count(), 1);

    // The Wi-Fi transport goes: same phone, another serial, no new phone.
    simulator.setTransports({{QStringLiteral("P8"), QStringLiteral("unauthorized"), QStringLiteral("pixel"), {}},
                             {serial, QStringLiteral("device"), phone, {}}});
    poll();
    EXPECT_EQ(connected.serial(), serial);
    EXPECT_EQ(changes.count(), 1);

    // Offline counts as not ready either, so no phone is left and the id changes a second time.
    simulator.setTransports({{QStringLiteral("P8"), QStringLiteral("offline"), QStringLiteral("pixel"), {}}});
    poll();
    EXPECT_FALSE(connected.isPresent());
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
