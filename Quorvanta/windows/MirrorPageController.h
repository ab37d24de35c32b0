#pragma once

#include "adb/PhysicalDevice.h"
#include "engine/ScrcpyEngine.h"
#include "adb/ConnectedPhoneTracker.h"
#include "windows/MirrorWindowState.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class GamepadBridge;

// What the main window's mirroring page decides: which phone it mirrors, when its engine
// starts and stops, the hand-over to the pop-out window, the one-time input hint, the
// demonstration key and the game controllers while it streams. The page owns the engine and
// hands it in. Main thread only.
class MirrorPageController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *deviceManager READ deviceManager WRITE setDeviceManager NOTIFY deviceManagerChanged)
    Q_PROPERTY(ScrcpyEngine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(MirrorWindowState *mirrorState READ mirrorState WRITE setMirrorState NOTIFY mirrorStateChanged)
    Q_PROPERTY(bool hasDevice READ hasDevice NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceTitle READ deviceTitle NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceForm READ deviceForm NOTIFY deviceChanged)
    Q_PROPERTY(QString controlsPos READ controlsPos WRITE setControlsPos NOTIFY controlsPosChanged)
    Q_PROPERTY(bool controlsVertical READ controlsVertical NOTIFY controlsPosChanged)
    Q_PROPERTY(bool showInputHint READ showInputHint NOTIFY showInputHintChanged)

public:
    static constexpr int maxSize = 2400;
    static constexpr int bitRate = 14000000;
    static constexpr int maxFps = 60;
    static constexpr int demoKeyDelayMs = 2000;
    static constexpr int hintVisibleMs = 5000;
    static constexpr quint32 homeKeycode = 3;

    explicit MirrorPageController(QObject *parent = nullptr);
    ~MirrorPageController() override;

    QObject *deviceManager() const;
    void setDeviceManager(QObject *manager);
    ScrcpyEngine *engine() const { return m_engine; }
    void setEngine(ScrcpyEngine *engine);
    MirrorWindowState *mirrorState() const { return m_mirrorState; }
    void setMirrorState(MirrorWindowState *state);

    bool hasDevice() const { return m_phone.device().has_value(); }
    QString deviceTitle() const;
    QString deviceForm() const;
    QString controlsPos() const;
    void setControlsPos(const QString &position);
    bool controlsVertical() const { return controlsPos() == QLatin1String("right"); }
    bool showInputHint() const { return m_showInputHint; }

    // The page came on screen, or left it.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void hidden();
    // Unconditional starts of the buttons: a running session restarts.
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void popOut();
    Q_INVOKABLE void dock();
    Q_INVOKABLE void hideInputHint();

signals:
    void deviceManagerChanged();
    void engineChanged();
    void mirrorStateChanged();
    void deviceChanged();
    void controlsPosChanged();
    void showInputHintChanged();

private:
    void startIfNeeded();
    bool detached() const;
    void handleDetachedChange();
    void handleStateChange();
    void sendDemoInputLater();
    void showHintOnce();
    void hookUpGamepad();
    void tearDownGamepad();
    void setShowInputHint(bool show);

    ConnectedPhoneTracker m_phone;
    QPointer<ScrcpyEngine> m_engine;
    QPointer<MirrorWindowState> m_mirrorState;
    bool m_shown = false;
    bool m_showInputHint = false;
    ScrcpyEngine::State m_lastState = ScrcpyEngine::State::idle;
    QTimer m_hintTimer;
    std::unique_ptr<GamepadBridge> m_gamepad;
};
