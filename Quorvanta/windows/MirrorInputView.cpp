/*
 * Turns mouse, wheel, pinch, key and input-method events into control messages for the engine.
 * Pointer input first passes through devicePoint, whose empty result ends the handler, so the code
 * behind it can rely on a set engine and a known video size. Keys update m_keyboard, and the
 * report it returns goes out through sendKeyboardReport. A pinch keeps its centre and radius in
 * members from its begin event to its end event, because the steps between build on them.
 */
#include "windows/MirrorInputView.h"

#include "engine/ScrcpyEngine.h"
#include "scrcpy/ControlMessages.h"
#include "scrcpy/HIDKeyboard.h"
#include "windows/KeyPositions.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>

namespace {

constexpr quint8 touchDown = 0;
constexpr quint8 touchUp = 1;
constexpr quint8 touchMove = 2;
// The id that keyboard reports carry; the game controller's reports use 2, so the two devices stay
// apart.
constexpr quint16 keyboardId = 1;
constexpr quint8 primaryButton = 1;

// Looks the key up by its physical position, not by the character it types: scan code to Mac key
// code, then to HID usage. Empty when either step has no entry.
std::optional<quint8> usageOf(const QKeyEvent *event)
{
    const auto macKey = KeyPositions::macKeyCode(event->nativeScanCode());
    return macKey ? HIDKeyboard::hidKeyUsage(*macKey) : std::nullopt;
}

// The bit a modifier key itself adds or takes away: X11 reports the modifiers as they were
// before the key event, so a Shift press does not carry Shift yet.
quint8 modifierBitOfKey(int key)
{
    // Control, Meta and both Super keys share bit 0x01, so the phone can't tell them apart. A
    // result of 0 also tells the key handlers to treat the key as an ordinary one, which is what
    // happens to AltGr and Caps Lock.
    switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return 0x01;
    case Qt::Key_Shift:
        return 0x02;
    case Qt::Key_Alt:
        return 0x04;
    default:
        return 0;
    }
}

// Sets or clears the key's own bit so that the byte holds the state after the event. If a Shift
// press arrives with 0x00, the result is 0x02; if its release still carries 0x02, the result is
// 0x00. An ordinary key has no own bit and leaves the byte unchanged.
quint8 modifierByteAfter(const QKeyEvent *event)
{
    quint8 byte = HIDKeyboard::hidModifierByte(event->modifiers());
    const quint8 own = modifierBitOfKey(event->key());
    if (event->type() == QEvent::KeyPress)
        byte |= own;
    else
        byte &= quint8(~own);
    return byte;
}

} // namespace

MirrorInputView::MirrorInputView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    // Without this flag Qt Quick sends the item no input-method events, and committed text would
    // not arrive.
    setFlag(ItemAcceptsInputMethod, true);
    setActiveFocusOnTab(true);
}

void MirrorInputView::setEngine(ScrcpyEngine *engine)
{
    if (m_engine == engine)
        return;
    // Held as a QPointer, so it turns null when the engine is destroyed; that is why the senders
    // check it each time.
    m_engine = engine;
    emit engineChanged();
}

std::optional<MirrorInputMapping::DevicePosition> MirrorInputView::devicePoint(QPointF position) const
{
    if (!m_engine)
        return std::nullopt;
    // The item size and video size are read on each call, so a resized window or a turned phone
    // counts from the next event on.
    return MirrorInputMapping::devicePoint(position, size(), m_engine->videoSize());
}

void MirrorInputView::mousePressEvent(QMouseEvent *event)
{
    // The keyboard follows a click, whether or not the click lands on the picture.
    forceActiveFocus(Qt::MouseFocusReason);
    // Accepting the press makes this item the mouse grabber, so the moves and the release of the
    // drag come here too.
    event->accept();
    if (event->button() == Qt::RightButton) {
        if (m_engine)
            m_engine->backOrScreenOn();
        return;
    }
    if (event->button() == Qt::LeftButton)
        sendTouch(touchDown, event->position());
}

void MirrorInputView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // A move event has no button() of its own; the held buttons are in buttons().
    if (event->buttons() & Qt::LeftButton)
        sendTouch(touchMove, event->position());
}

void MirrorInputView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        sendTouch(touchUp, event->position());
}

void MirrorInputView::sendTouch(quint8 action, QPointF position)
{
    const auto point = devicePoint(position);
    if (!point)
        return;
    ControlMessages::TouchEvent touch;
    touch.action = action;
    touch.pointerId = ControlMessages::mousePointerId;
    touch.x = point->x;
    touch.y = point->y;
    touch.width = point->w;
    touch.height = point->h;
    // A lifted finger has neither pressure nor a held button; down and move carry both.
    touch.pressure = action == touchUp ? 0.0f : 1.0f;
    touch.actionButton = primaryButton;
    touch.buttons = action == touchUp ? 0 : primaryButton;
    m_engine->send(ControlMessages::injectTouchEventMessage(touch));
}

// Touchpads give pixels; wheels give eighths of a degree, 120 to a notch, taken as lines.
void MirrorInputView::wheelEvent(QWheelEvent *event)
{
    event->accept();
    const auto point = devicePoint(event->position());
    if (!point)
        return;
    // The conversion to QPointF comes before the division to keep fractions: an angle of 30 gives
    // 0.25 lines, where integer points would round it.
    const QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 120.0
                                                       : QPointF(event->pixelDelta());
    ControlMessages::ScrollEvent scroll;
    scroll.hscroll = MirrorInputMapping::scrollAmount(delta.x());
    scroll.vscroll = MirrorInputMapping::scrollAmount(delta.y());
    // Events without movement, such as those that only mark the start or end of a touchpad scroll,
    // send nothing.
    if (scroll.hscroll == 0 && scroll.vscroll == 0)
        return;
    scroll.x = point->x;
    scroll.y = point->y;
    scroll.width = point->w;
    scroll.height = point->h;
    m_engine->send(ControlMessages::injectScrollEventMessage(scroll));
}

bool MirrorInputView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::NativeGesture:
        handlePinch(static_cast<QNativeGestureEvent *>(event));
        return true;
    case QEvent::ShortcutOverride: {
        // The phone gets every key but the desktop's own window commands.
        auto *key = static_cast<QKeyEvent *>(event);
        // Accepting the override makes Qt deliver the key as a normal press instead of running a
        // matching shortcut.
        if (!staysWithDesktop(key)) {
            key->accept();
            return true;
        }
        return QQuickItem::event(event);
    }
    default:
        return QQuickItem::event(event);
    }
}

void MirrorInputView::handlePinch(QNativeGestureEvent *event)
{
    using MirrorInputMapping::DevicePosition;
    switch (event->gestureType()) {
    case Qt::BeginNativeGesture: {
        // The position is read only here; later steps of the pinch spread the fingers around this
        // fixed centre.
        const auto point = devicePoint(event->position());
        if (!point)
            return;
        m_pinchActive = true;
        m_pinchCenter = point;
        m_pinchRadius = MirrorInputMapping::initialPinchRadius(point->w);
        sendPinchTouches(touchDown, *m_pinchCenter, m_pinchRadius);
        break;
    }
    case Qt::ZoomNativeGesture:
        if (!m_pinchActive || !m_pinchCenter)
            return;
        // The event's value is the change since the last step, so the radius builds up from its
        // previous value.
        m_pinchRadius = MirrorInputMapping::nextPinchRadius(m_pinchRadius, event->value());
        sendPinchTouches(touchMove, *m_pinchCenter, m_pinchRadius);
        break;
    case Qt::EndNativeGesture:
        // The ends need no fresh position: both fingers lift where they are.
        if (!m_pinchActive || !m_pinchCenter)
            return;
        // The lift needs the stored centre and radius, so it is sent before they are cleared.
        sendPinchTouches(touchUp, *m_pinchCenter, m_pinchRadius);
        m_pinchActive = false;
        m_pinchCenter.reset();
        break;
    default:
        break;
    }
}

void MirrorInputView::sendPinchTouches(quint8 action, const MirrorInputMapping::DevicePosition &centre,
                                       double radius)
{
    // The pinch state can outlast the engine, and the zoom and end steps don't call devicePoint,
    // so the engine is checked here.
    if (!m_engine)
        return;
    const auto [leftX, rightX] = MirrorInputMapping::pinchFingerXs(centre, radius);
    const std::pair<quint64, qint32> fingers[] = {{ControlMessages::firstFingerPointerId, leftX},
                                                  {ControlMessages::secondFingerPointerId, rightX}};
    // Each finger gets its own message under its own pointer id, at the same height, so the phone
    // sees two separate contacts.
    for (const auto &[pointerId, x] : fingers) {
        ControlMessages::TouchEvent touch;
        touch.action = action;
        touch.pointerId = pointerId;
        touch.x = x;
        touch.y = centre.y;
        touch.width = centre.w;
        touch.height = centre.h;
        touch.pressure = action == touchUp ? 0.0f : 1.0f;
        m_engine->send(ControlMessages::injectTouchEventMessage(touch));
    }
}

bool MirrorInputView::staysWithDesktop(const QKeyEvent *event) const
{
    // Only combinations with Control or Meta can stay with the desktop; a plain key goes to the
    // phone without a lookup.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    const auto macKey = KeyPositions::macKeyCode(event->nativeScanCode());
    return macKey && KeyPositions::staysWithDesktop(*macKey);
}

void MirrorInputView::keyPressEvent(QKeyEvent *event)
{
    // A desktop command that no shortcut took still arrives here as a press; ignoring it passes it
    // on to the parent item.
    if (staysWithDesktop(event)) {
        event->ignore();
        return;
    }
    event->accept();
    // Modifiers travel only in the report's modifier byte, so they take no place among the pressed
    // keys.
    if (modifierBitOfKey(event->key()) != 0) {
        sendKeyboardReport(m_keyboard.modifiersChanged(modifierByteAfter(event)));
        return;
    }
    sendKeyboardReport(m_keyboard.keyDown(usageOf(event), modifierByteAfter(event)));
}

void MirrorInputView::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    // A held key repeats as release and press pairs; the phone sees it held throughout.
    if (event->isAutoRepeat())
        return;
    if (modifierBitOfKey(event->key()) != 0) {
        sendKeyboardReport(m_keyboard.modifiersChanged(modifierByteAfter(event)));
        return;
    }
    sendKeyboardReport(m_keyboard.keyUp(usageOf(event), modifierByteAfter(event)));
}

void MirrorInputView::focusOutEvent(QFocusEvent *event)
{
    // The releases of keys still held go to whatever has the focus next, so they are lifted here;
    // otherwise the phone would keep them pressed.
    if (const auto report = m_keyboard.releaseAll())
        sendKeyboardReport(*report);
    QQuickItem::focusOutEvent(event);
}

void MirrorInputView::sendKeyboardReport(const QByteArray &report)
{
    if (!m_engine)
        return;
    // Requested before each report, so the virtual keyboard is announced before its input arrives.
    m_engine->createKeyboard();
    m_engine->send(ControlMessages::uhidInputMessage(keyboardId, report));
}

// Only committed text reaches the phone; a composition in progress stays with the input method.
void MirrorInputView::inputMethodEvent(QInputMethodEvent *event)
{
    event->accept();
    const QString committed = event->commitString();
    if (!committed.isEmpty() && m_engine)
        m_engine->sendText(committed);
}

QVariant MirrorInputView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        // Asks the input method not to hold words back for prediction.
        return int(Qt::ImhNoPredictiveText);
    case Qt::ImCursorRectangle:
        return QRectF();
    // The view keeps no text of its own, so the input method gets an empty text with the cursor at
    // 0.
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
        return QString();
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
        return 0;
    default:
        return QQuickItem::inputMethodQuery(query);
    }
}
