#pragma once

#include "windows/KeyboardReportState.h"
#include "windows/MirrorInputMapping.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "engine/ScrcpyEngine.h"

// The phone's input device, standing where the phone's screen is shown: the left button
// becomes a one-finger touch, the right button Android "back", wheel and touchpad scrolling
// scroll events, the touchpad pinch a two-finger gesture, the keyboard the phone's virtual
// HID keyboard and committed input-method text typed text. Each input becomes control
// messages for the engine, which sends them on its current session. Main thread only.
class MirrorInputView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScrcpyEngine *engine READ engine WRITE setEngine NOTIFY engineChanged)

public:
    explicit MirrorInputView(QQuickItem *parent = nullptr);

    ScrcpyEngine *engine() const { return m_engine; }
    void setEngine(ScrcpyEngine *engine);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    bool event(QEvent *event) override;

signals:
    void engineChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    std::optional<MirrorInputMapping::DevicePosition> devicePoint(QPointF position) const;
    void sendTouch(quint8 action, QPointF position);
    void handlePinch(QNativeGestureEvent *event);
    void sendPinchTouches(quint8 action, const MirrorInputMapping::DevicePosition &centre, double radius);
    void sendKeyboardReport(const QByteArray &report);
    bool staysWithDesktop(const QKeyEvent *event) const;

    QPointer<ScrcpyEngine> m_engine;
    bool m_pinchActive = false;
    double m_pinchRadius = 0;
    std::optional<MirrorInputMapping::DevicePosition> m_pinchCenter;
    KeyboardReportState m_keyboard;
};
