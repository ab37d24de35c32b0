#include "BridgeTestBench.h"
#include "ManualWaitClock.h"

#include "clipboard/Pasteboard.h"
#include "platform/input/InputInjection.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>

#include <gtest/gtest.h>

// Runs on a private X server (tests/support/with-xvfb) with the xcb platform: the keystrokes are real X input.
namespace {

using namespace std::chrono_literals;
using State = BridgeManager::State;

const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
const QString code = QStringLiteral("ABCD2345EFGH");
const QJsonObject codeMessage{{"body", "[Web발신] 인증번호 [482913]를 입력해 주세요"}, {"name", ""}, {"address", "1588"}};

// The session type the permission layer reads, for one test.
class SessionType
{
public:
    explicit SessionType(const QByteArray &type) : m_previous(qgetenv("XDG_SESSION_TYPE"))
    {
        qputenv("XDG_SESSION_TYPE", type);
    }
    ~SessionType() { qputenv("XDG_SESSION_TYPE", m_previous); }

private:
    QByteArray m_previous;
};

class OneTimeCodeAutofillTest : public ::testing::Test, public BridgeTestBench
{
protected:
    void SetUp() override
    {
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        companion.install();
        companion.setCode(code);
        companion.start();
        bridge().setWaitClock(clock);
        ASSERT_TRUE(connectAndWaitForRefresh([&] { bridge().connect(serial); })) << bridge().failureMessage().toStdString();

        // A focused text field in a window of its own, as the browser's code field would be.
        view.setSource(QUrl(QStringLiteral("data:text/plain,import QtQuick\nTextInput { objectName: \"field\"; "
                                           "width: 200; height: 40; focus: true }")));
        ASSERT_EQ(view.status(), QQuickView::Ready);
        view.show();
        view.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        field = view.rootObject();
        ASSERT_TRUE(field);
    }

    QString fieldText() const { return field->property("text").toString(); }

    // The phone reports the message; the code is on the clipboard before the paste's wait ends.
    void receiveCodeAndLetThePasteWaitPass()
    {
        const qint64 before = bridge().lastSelfClipboardChange();
        companion.push("sms.received", codeMessage);
        ASSERT_TRUE(waitUntil([&] { return bridge().lastSelfClipboardChange() != before; }));
        ASSERT_EQ(Pasteboard::general().plainText(), QStringLiteral("482913"));
        clock.advance(349ms);
        QTest::qWait(100);
        EXPECT_EQ(fieldText(), QString());
        clock.advance(1ms);
    }

    ManualWaitClock clock;
    CompanionSimulator companion{simulator, phone};
    QQuickView view;
    QObject *field = nullptr;
};

TEST_F(OneTimeCodeAutofillTest, AReceivedCodeIsPastedIntoTheFocusedFieldWithSyntheticCtrlV)
{
    EXPECT_TRUE(InputInjection::isGranted());
    defaults.set(QStringLiteral("otpAutofill"), QStringLiteral("yes"));  // anything but false is on
    receiveCodeAndLetThePasteWaitPass();
    EXPECT_TRUE(waitUntil([&] { return fieldText() == QStringLiteral("482913"); }, 5000)) << fieldText().toStdString();
}

TEST_F(OneTimeCodeAutofillTest, WithoutSyntheticInputOrWithAutofillOffTheCodeStaysOnTheClipboard)
{
    {
        // Wayland: XTest would reach X clients only, so it counts as not granted.
        SessionType wayland("wayland");
        EXPECT_FALSE(InputInjection::isGranted());
        EXPECT_FALSE(InputInjection::typePasteShortcut());
        defaults.set(QStringLiteral("otpAutofill"), true);
        receiveCodeAndLetThePasteWaitPass();
        QTest::qWait(300);
        EXPECT_EQ(fieldText(), QString());
    }
    defaults.set(QStringLiteral("otpAutofill"), false);
    receiveCodeAndLetThePasteWaitPass();
    QTest::qWait(300);
    EXPECT_EQ(fieldText(), QString());
    EXPECT_EQ(Pasteboard::general().plainText(), QStringLiteral("482913"));
}

TEST(InputInjectionTest, WithoutADisplayThePermissionIsNotGranted)
{
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    EXPECT_FALSE(InputInjection::isGranted());
    EXPECT_FALSE(InputInjection::typePasteShortcut());
    qputenv("DISPLAY", display);
}

} // namespace
