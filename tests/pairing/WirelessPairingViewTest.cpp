/*
 * Opens the QML pairing sheet in a window and drives it by object name, with a simulated phone and
 * adb behind it. A test prepares the simulator, calls open(), then presses controls and compares
 * what the sheet shows with the step its controller reports. Discovery and connecting finish later
 * through the event loop, so their results are polled with waitFor(), while what a press changes
 * directly is checked at once. The discovery object is shared by the whole process, so its
 * reference count shows whether a closed sheet has let go of it.
 */
#include "adb/ADBManager.h"
#include "pairing/AdbPairingSupport.h"
#include "pairing/MdnsDiscovery.h"
#include "pairing/WirelessPairingController.h"
#include "platform/UserDefaults.h"

#include "../adb/Printers.h"
#include "PairingTestSupport.h"
#include "PhoneSimulator.h"
#include "support/QuickItemSearch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// The QML modules are linked in statically; without these references the linker may drop the
// plugins and the import in open() would fail.
Q_IMPORT_QML_PLUGIN(Quorvanta_UiPlugin)
Q_IMPORT_QML_PLUGIN(Quorvanta_PairingPlugin)

namespace {

// Counts matches at any depth below the item, not the item itself. Hidden children count too,
// since only the name is compared.
int countItems(QQuickItem *item, const QString &objectName)
{
    int count = 0;
    for (QQuickItem *child : item->childItems())
        count += (child->objectName() == objectName ? 1 : 0) + countItems(child, objectName);
    return count;
}

// The pairing sheet shown offscreen against the phone simulator.
class WirelessPairingViewTest : public ::testing::Test
{
protected:
    WirelessPairingViewTest()
    {
        // Recent enough for pairing. A test that needs an older adb replaces the version before it
        // calls open().
        simulator.setToolVersion(QStringLiteral("35.0.2-12147458"));
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(580, 640);
    }
    // setParentItem() gives the view a visual parent but no owner, so it is deleted here, while
    // the window and engine members still exist. A test that deletes it earlier must set the
    // pointer to null.
    ~WirelessPairingViewTest() override { delete view; }

    // Returns nothing because the ASSERT_ macros only work in void functions; the results are left
    // in view and controller. Call it again only after deleting the previous view, as the pointer
    // is overwritten.
    void open()
    {
        QQmlComponent component(&engine);
        component.setData("import Quorvanta.Pairing\nWirelessPairingView {}", QUrl(QStringLiteral("qrc:/test/Sheet.qml")));
        view = qobject_cast<QQuickItem *>(component.create());
        ASSERT_TRUE(view) << component.errorString().toStdString();
        view->setParentItem(window.contentItem());
        view->setSize(window.size());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        controller = view->property("controller").value<WirelessPairingController *>();
        ASSERT_TRUE(controller);
    }

    QQuickItem *item(const QString &objectName) const { return findQuickItem(view, objectName); }
    QString statusText() const { return item(QStringLiteral("statusText"))->property("text").toString(); }
    // A missing item counts as not shown, and so does one whose ancestor is hidden. The helpers
    // that read or set a property use the item unchecked, so they need a name that exists.
    bool shown(const QString &objectName) const
    {
        QQuickItem *found = item(objectName);
        return found && found->isVisible();
    }
    bool enabled(const QString &objectName) const { return item(objectName)->isEnabled(); }
    void type(const QString &objectName, const QString &text) const { item(objectName)->setProperty("text", text); }
    // Raises clicked directly, without a mouse event, so neither position nor the enabled state
    // matters. Whether a user could press the button has to be checked with enabled().
    void press(const QString &objectName) const { QMetaObject::invokeMethod(item(objectName), "clicked"); }

    PhoneSimulator simulator;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *view = nullptr;
    WirelessPairingController *controller = nullptr;
};

TEST_F(WirelessPairingViewTest, OpensOnACrispQrCodeAndSwitchesToTheCodeForm)
{
    open();
    EXPECT_EQ(MdnsDiscovery::shared().refCount(), 1);
    EXPECT_TRUE(shown(QStringLiteral("qrPanel")));
    EXPECT_FALSE(shown(QStringLiteral("codeForm")));
    EXPECT_FALSE(shown(QStringLiteral("detectedDevices")));  // no phone accepts connections
    EXPECT_EQ(statusText(), QStringLiteral("QR 스캔을 기다리는 중… 폰에서 QR 코드를 스캔하세요."));
    ASSERT_TRUE(item(QStringLiteral("qrCode"))->property("hasImage").toBool());

    // Drawn without smoothing: only pure black and white inside the code, at a scale that is
    // not a whole multiple of the image.
    QQuickItem *code = item(QStringLiteral("qrCode"));
    const QImage grabbed = window.grabWindow();
    const QRectF area = code->mapRectToScene(QRectF(0, 0, code->width(), code->height()));
    int dark = 0;
    // The outermost pixels are left out, since the item's edge may fall within a pixel and blend
    // with the background. Every third pixel in both directions is sampled.
    for (int y = int(area.top()) + 1; y < int(area.bottom()) - 1; y += 3) {
        for (int x = int(area.left()) + 1; x < int(area.right()) - 1; x += 3) {
            const int gray = qGray(grabbed.pixel(x, y));
            ASSERT_TRUE(gray == 0 || gray == 255) << x << "," << y << " gray " << gray;
            dark += gray == 0;
        }
    }
    // A blank white area would pass the loop above, so a fair number of black samples is required
    // as well.
    EXPECT_GT(dark, 100);
    if (qEnvironmentVariableIsSet("PAIRING_SCREENSHOT"))
        grabbed.save(qEnvironmentVariable("PAIRING_SCREENSHOT"));

    press(QStringLiteral("methodPickerSegment1"));
    EXPECT_TRUE(shown(QStringLiteral("codeForm")));
    EXPECT_FALSE(shown(QStringLiteral("qrPanel")));
    EXPECT_EQ(statusText(), QStringLiteral("대기 중"));
    EXPECT_TRUE(controller->pairing()->qrImage().isNull());

    // The pairing address must carry its port, and the code needs at least four characters: 123
    // leaves the button disabled, 1234 enables it. Spaces count towards that length, so " 12 "
    // with its two digits passes as four.
    const struct
    {
        const char *address;
        const char *code;
        bool enabled;
    } pairingForms[] = {
        {"192.168.0.5", "482913", false},
        {"192.168.0.5:42135", "123", false},
        {"192.168.0.5:42135", "1234", true},
        {"192.168.0.5:42135", " 12 ", true},
    };
    for (const auto &form : pairingForms) {
        type(QStringLiteral("pairAddress"), QString::fromLatin1(form.address));
        type(QStringLiteral("pairCode"), QString::fromLatin1(form.code));
        EXPECT_EQ(enabled(QStringLiteral("pairButton")), form.enabled) << form.address << " " << form.code;
    }
    // Unlike the pairing address, the connect address may leave out the port.
    type(QStringLiteral("connectAddress"), QStringLiteral("192.168.0.5"));
    EXPECT_TRUE(enabled(QStringLiteral("connectButton")));

    // Going back to the QR method starts a new wait for a scan at once, with no further press.
    press(QStringLiteral("methodPickerSegment0"));
    EXPECT_EQ(controller->pairing()->step(), PairingManager::Step::AwaitingScan);
    EXPECT_FALSE(enabled(QStringLiteral("connectButton")));  // busy while waiting for the scan

    // Deleted before the fixture does it, so that the release of discovery can be checked; the
    // null pointer keeps the destructor from deleting it twice.
    delete view;
    view = nullptr;
    EXPECT_EQ(MdnsDiscovery::shared().refCount(), 0);
}

// A detected phone is remembered only once it has connected.
TEST_F(WirelessPairingViewTest, DetectedPhoneConnectsAndTheSheetCloses)
{
    const QString endpointKey = QStringLiteral("lastWirelessEndpoint");
    // This phone is announced but never made reachable, so it appears in the sheet and connecting
    // to it fails.
    simulator.setMdnsServices({{QStringLiteral("adb-GONE"), QStringLiteral("_adb-tls-connect._tcp"),
                                QStringLiteral("192.168.0.77:41000")}});
    open();
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("detectedDevices")); }));
    press(QStringLiteral("methodPickerSegment1"));
    press(QStringLiteral("detectedConnect"));
    ASSERT_TRUE(waitFor([&] { return controller->pairing()->step() == PairingManager::Step::Failed; }));
    EXPECT_FALSE(UserDefaults::standard().hasStoredValue(endpointKey));
    delete view;
    view = nullptr;

    simulator.setReachable(QStringLiteral("192.168.0.5:41000"), QStringLiteral("galaxy"));
    // Of these three services only the first accepts connections; the other two offer pairing and
    // must not get a row, hence the count of one below.
    simulator.setMdnsServices({{QStringLiteral("adb-R58M-x"), QStringLiteral("_adb-tls-connect._tcp"),
                                QStringLiteral("192.168.0.5:41000")},
                               {QStringLiteral("Quorvanta-OTHER001"), QStringLiteral("_adb-tls-pairing._tcp"),
                                QStringLiteral("192.168.0.9:30001")},
                               {QStringLiteral("Quorvanta-OTHER002"), QStringLiteral("_adb-tls-pairing._tcp"),
                                QStringLiteral("192.168.0.8:30002")}});
    open();
    ASSERT_TRUE(waitFor([&] { return shown(QStringLiteral("detectedDevices")); }));
    EXPECT_EQ(countItems(view, QStringLiteral("detectedRow")), 1);

    press(QStringLiteral("methodPickerSegment1"));
    // The spy has to exist before the press. The signal is declared in QML, so there is no C++
    // member to point to and the string form is needed.
    QSignalSpy dismissed(view, SIGNAL(dismiss()));
    press(QStringLiteral("detectedConnect"));
    ASSERT_TRUE(waitFor([&] { return controller->pairing()->step() == PairingManager::Step::Connected; }));
    EXPECT_EQ(statusText(), QStringLiteral("연결됨: 192.168.0.5:41000. 기기 목록에 표시됩니다."));
    // wait() only counts a signal that arrives while it runs, so this also shows that the sheet is
    // still open when Connected is first seen and closes a little later.
    ASSERT_TRUE(dismissed.wait(3000));
    EXPECT_EQ(UserDefaults::standard().stringValue(endpointKey), QStringLiteral("192.168.0.5:41000"));
}

TEST_F(WirelessPairingViewTest, FailureOffersARetryThatStartsOver)
{
    open();
    press(QStringLiteral("methodPickerSegment1"));
    // No port is given, and the message below shows that 5555 was filled in. Only its start is
    // compared, as more text follows.
    type(QStringLiteral("connectAddress"), QStringLiteral("10.0.0.9"));
    press(QStringLiteral("connectButton"));
    ASSERT_TRUE(waitFor([&] { return controller->pairing()->step() == PairingManager::Step::Failed; }));
    EXPECT_TRUE(statusText().startsWith(QStringLiteral("연결 실패: failed to connect to '10.0.0.9:5555'")));
    EXPECT_TRUE(shown(QStringLiteral("retryButton")));
    press(QStringLiteral("retryButton"));
    EXPECT_EQ(statusText(), QStringLiteral("대기 중"));
    EXPECT_FALSE(shown(QStringLiteral("retryButton")));
}

TEST_F(WirelessPairingViewTest, OldAdbIsToldPlainlyAndDirectConnectStaysOpen)
{
    // Must come before open(), because the sheet reaches the Info step without any press.
    simulator.setToolVersion(QStringLiteral("29.0.6-debian"));
    open();
    ASSERT_TRUE(waitFor([&] { return controller->pairing()->step() == PairingManager::Step::Info; }));
    EXPECT_EQ(statusText(), AdbPairingSupport::unsupportedNotice(29));
    EXPECT_TRUE(shown(QStringLiteral("qrUnavailable")));
    EXPECT_FALSE(shown(QStringLiteral("qrProgress")));

    // The notice stays with the code method: by the disabled button and in the status line.
    press(QStringLiteral("methodPickerSegment1"));
    EXPECT_TRUE(shown(QStringLiteral("pairingUnavailable")));
    EXPECT_EQ(item(QStringLiteral("pairingUnavailable"))->property("text").toString(), AdbPairingSupport::unsupportedNotice(29));
    EXPECT_EQ(statusText(), AdbPairingSupport::unsupportedNotice(29));
    // Address and code are both complete here, so the button can only be disabled because of the
    // adb version.
    type(QStringLiteral("pairAddress"), QStringLiteral("192.168.0.5:42135"));
    type(QStringLiteral("pairCode"), QStringLiteral("482913"));
    EXPECT_FALSE(enabled(QStringLiteral("pairButton")));
    type(QStringLiteral("connectAddress"), QStringLiteral("192.168.0.5:41000"));
    EXPECT_TRUE(enabled(QStringLiteral("connectButton")));

    press(QStringLiteral("methodPickerSegment0"));
    ASSERT_TRUE(waitFor([&] { return controller->pairing()->step() == PairingManager::Step::Info; }));
    EXPECT_EQ(statusText(), AdbPairingSupport::unsupportedNotice(29));
}

} // namespace
