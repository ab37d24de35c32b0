/*
 * Sends Qt mouse, wheel, gesture, key and input method events to a MirrorInputView and compares
 * the control messages that arrive at a simulated phone, byte for byte as hex. SetUp starts the
 * engine and waits for streaming before the view is created and connected. A test then sends its
 * events and calls received with the number of messages it expects. Order matters in these lists,
 * and events that must send nothing show up as a missing entry.
 */
#include "SimulatedPhone.h"
#include "adb/Printers.h"
#include "engine/ScrcpyEngine.h"
#include "windows/MirrorInputView.h"

#include <QDir>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The simulated phone's screen is 540 x 1200; the view is exactly half of it, so a view point
// is half the phone pixel.
constexpr int phoneWidth = 540;
// Also the height sent in touch messages. The last row is 1199, which is the largest y a touch may
// carry.
constexpr int phoneHeight = 1200;

// Builds the expected touch message in hex: action, 64-bit pointer id, x and y in 32 bits, screen
// size in 16 bits, pressure, then the changed button and the buttons still down. Coordinates are
// phone pixels, so twice the view's.
QString touch(int action, const char *pointer, int x, int y, const char *pressure, int actionButton, int buttons)
{
    return QString::asprintf("02%02x%s%08x%08x%04x%04x%s%08x%08x", action, pointer, x, y, phoneWidth, phoneHeight,
                             pressure, actionButton, buttons);
}
const char *mouse = "ffffffffffffffff";
const char *finger1 = "1000000000000001";
const char *finger2 = "1000000000000002";
// Only the start of the message that creates the keyboard is compared; the rest is left open.
const QString keyboardCreatePrefix = QStringLiteral("0c000118d14ee7");

// Takes one report as 16 hex digits. The header's last field, 0008, is the length of those 8
// bytes.
QString keyboardReport(const char *reportHex) { return QStringLiteral("0d00010008") + QLatin1String(reportHex); }

class MirrorInputViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The phone must be configured before the engine starts its session. Looping keeps the
        // short run of frames going while a test sends input.
        phone.configureServer({{"width", phoneWidth}, {"height", phoneHeight}, {"fps", 30}, {"frames", 10},
                               {"loop", true}, {"audio", "unavailable"}});
        engine.start(QString::fromLatin1(SimulatedPhone::serial), 2400, 14000000, 60);
        ASSERT_TRUE(waitUntil([&] { return engine.state() == ScrcpyEngine::State::streaming; }, 20000))
            << engine.failureMessage().toStdString();
        // The window reaches 200 below the view, which gives the mouse test room to release
        // outside the view but inside the window.
        window.resize(phoneWidth / 2, phoneHeight / 2 + 200);
        view = new MirrorInputView(window.contentItem());
        view->setSize(QSizeF(phoneWidth / 2, phoneHeight / 2));
        view->setEngine(&engine);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { engine.stop(); }

    // Reads the record of the first session folder. Before any session exists the list is empty,
    // so the wait in received can simply go on polling.
    QStringList controlMessages()
    {
        const QString sessions = phone.simulator().stateDir() + QStringLiteral("/phones/R58M/scrcpy");
        const QStringList ids = QDir(sessions).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return ids.isEmpty() ? QStringList() : phone.controlMessages(ids.first());
    }
    // Waits until this many messages arrived, then gives them all.
    QStringList received(qsizetype count)
    {
        // A timeout is not reported here; the messages that did arrive are returned, and the
        // caller's comparison then shows what is missing.
        waitUntil([&] { return controlMessages().size() >= count; }, 5000);
        QTest::qWait(100);  // nothing more follows
        return controlMessages();
    }
    // The event has no text and the native scan code is evdev + 8, so the view must go by the
    // key's position. The modifiers are exactly what the caller passes, even for the modifier keys
    // themselves.
    void key(QEvent::Type type, int qtKey, quint32 evdev, Qt::KeyboardModifiers modifiers = {}, bool repeat = false)
    {
        QKeyEvent event(type, qtKey, modifiers, evdev + 8, 0, 0, QString(), repeat);
        QCoreApplication::sendEvent(view, &event);
    }
    void pinch(Qt::NativeGestureType type, QPointF position, qreal value = 0)
    {
        QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, position, position, position,
                                  value, QPointF());
        QCoreApplication::sendEvent(view, &event);
    }

    // Members are destroyed in reverse order, so the window and the items in it go before the
    // engine and the phone they depend on.
    SimulatedPhone phone;
    ScrcpyEngine engine;
    QQuickWindow window;
    MirrorInputView *view = nullptr;
};

TEST_F(MirrorInputViewTest, MouseButtonsBecomeATouchAndBack)
{
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(135, 300));
    QTest::mouseMove(&window, QPoint(140, 310));
    // Released below the view (the release moves there first): the finger lands on the screen's
    // last row, not one past it, so the phone takes the up and no finger stays down.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(140, 700));
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(10, 10));
    // The press at (135, 300) arrives as (270, 600). The release at y = 700 would be 1400 and is
    // clamped to 1199; pressure and held buttons drop to 0 on the up. The right click sends its
    // own pair, 0400 and 0401, and no touch.
    EXPECT_EQ(received(6), (QStringList{touch(0, mouse, 270, 600, "ffff", 1, 1), touch(2, mouse, 280, 620, "ffff", 1, 1),
                                         touch(2, mouse, 280, 1199, "ffff", 1, 1), touch(1, mouse, 280, 1199, "0000", 1, 0), "0400", "0401"}));
    EXPECT_TRUE(view->hasActiveFocus());
}

TEST_F(MirrorInputViewTest, WheelAndTouchpadScroll)
{
    // A mouse wheel has only an angle delta, so the pixel delta is left empty; the touchpad event
    // below carries pixels.
    QWheelEvent notch(QPointF(135, 300), window.mapToGlobal(QPointF(135, 300)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &notch);
    QWheelEvent swipe(QPointF(0, 0), QPointF(0, 0), QPoint(20, 400), QPoint(20, 400), Qt::NoButton, Qt::NoModifier,
                      Qt::ScrollUpdate, false);
    QCoreApplication::sendEvent(view, &swipe);
    // A scroll without movement must send nothing, which is why only two messages are expected.
    QWheelEvent still(QPointF(0, 0), QPointF(0, 0), QPoint(0, 0), QPoint(0, 0), Qt::NoButton, Qt::NoModifier,
                      Qt::ScrollUpdate, false);
    QCoreApplication::sendEvent(view, &still);
    // One notch down is -1/40 (0xfccd); 20 and 400 touchpad pixels are 0.5 and the most.
    EXPECT_EQ(received(2), (QStringList{QStringLiteral("030000010e00000258021c04b00000fccd00000000"),
                                         QStringLiteral("030000000000000000021c04b040007fff00000000")}));
}

TEST_F(MirrorInputViewTest, PinchMovesTwoFingersAroundItsCentreAndLiftsThem)
{
    pinch(Qt::BeginNativeGesture, QPointF(135, 300));
    pinch(Qt::ZoomNativeGesture, QPointF(135, 300), 0.5);
    // The end event lies far off on purpose: the fingers must lift where they last were and not
    // jump to this position.
    pinch(Qt::EndNativeGesture, QPointF(5000, 5000));
    // The first radius is 540 x 0.12 = 64.8, sent as 64. The zoom of 0.5 makes it 64.8 x 1.5 =
    // 97.2, sent as 97; growing the shortened 64 would give only 96, so the fraction has to be
    // kept between steps.
    EXPECT_EQ(received(6), (QStringList{
                               touch(0, finger1, 270 - 64, 600, "ffff", 0, 0), touch(0, finger2, 270 + 64, 600, "ffff", 0, 0),
                               touch(2, finger1, 270 - 97, 600, "ffff", 0, 0), touch(2, finger2, 270 + 97, 600, "ffff", 0, 0),
                               touch(1, finger1, 270 - 97, 600, "0000", 0, 0), touch(1, finger2, 270 + 97, 600, "0000", 0, 0)}));
}

TEST_F(MirrorInputViewTest, KeysTypeOnThePhonesKeyboardAndWindowCommandsStayHere)
{
    view->forceActiveFocus();
    // The event itself carries no Ctrl modifier, yet the report must show 01, so the view adds the
    // bit of the modifier key being pressed.
    key(QEvent::KeyPress, Qt::Key_Control, 29);
    key(QEvent::KeyPress, Qt::Key_Q, 16, Qt::ControlModifier);   // quit stays with the desktop
    key(QEvent::KeyPress, Qt::Key_C, 46, Qt::ControlModifier);   // Ctrl+C goes to the phone
    key(QEvent::KeyRelease, Qt::Key_C, 46, Qt::ControlModifier, true);  // auto-repeat: still held
    key(QEvent::KeyPress, Qt::Key_C, 46, Qt::ControlModifier, true);
    key(QEvent::KeyRelease, Qt::Key_C, 46, Qt::ControlModifier);
    // The reverse case: the event still lists Ctrl, but the last report must be all zero, because
    // the key being released no longer counts.
    key(QEvent::KeyRelease, Qt::Key_Control, 29, Qt::ControlModifier);
    // Six messages are the keyboard's creation and five reports. Q and the auto-repeat release add
    // none, while the auto-repeat press sends the C report a second time.
    const QStringList messages = received(6);
    ASSERT_EQ(messages.size(), 6) << messages.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(messages.at(0).startsWith(keyboardCreatePrefix)) << messages.at(0).toStdString();
    EXPECT_EQ(messages.mid(1), (QStringList{keyboardReport("0100000000000000"), keyboardReport("0100060000000000"),
                                             keyboardReport("0100060000000000"), keyboardReport("0100000000000000"),
                                             keyboardReport("0000000000000000")}));
}

TEST_F(MirrorInputViewTest, FocusLossReleasesHeldKeys)
{
    view->forceActiveFocus();
    key(QEvent::KeyPress, Qt::Key_Shift, 42);
    key(QEvent::KeyPress, Qt::Key_A, 30, Qt::ShiftModifier);
    // No release events follow, so the final all-zero report can only come from the loss of focus.
    // Without it, Shift and A would stay held on the phone.
    view->setFocus(false);
    const QStringList messages = received(4);
    ASSERT_EQ(messages.size(), 4) << messages.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(messages.mid(1), (QStringList{keyboardReport("0200000000000000"), keyboardReport("0200040000000000"),
                                             keyboardReport("0000000000000000")}));
}

TEST_F(MirrorInputViewTest, CommittedInputMethodTextIsTypedAndCompositionIsNot)
{
    // Only a preedit string and no commit, so this text is still being composed and must not reach
    // the phone.
    QInputMethodEvent composing(QStringLiteral("ㄱ"), {});
    QCoreApplication::sendEvent(view, &composing);
    QInputMethodEvent latin;
    latin.setCommitString(QStringLiteral("ab"));
    QCoreApplication::sendEvent(view, &latin);
    QInputMethodEvent korean;
    korean.setCommitString(QStringLiteral("가"));
    QCoreApplication::sendEvent(view, &korean);
    // ASCII is injected as text; Korean is pasted through the phone's clipboard.
    EXPECT_EQ(received(2), (QStringList{QStringLiteral("01000000026162"), QStringLiteral("0900000000000000010100000003eab080")}));
}

} // namespace
