#pragma once

#include "engine/ScrcpyEngine.h"
#include "media/VirtualCamera.h"
#include "media/VirtualMic.h"
#include "adb/ConnectedPhoneTracker.h"
#include "windows/WebcamSettings.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The webcam page's session logic: it opens the connected phone's camera on the page's own
// engine with the stored settings, restarts it when one of them changes, reconnects up to
// three times after a failure, and feeds the virtual camera and microphone while frames and
// sound really flow. The page owns the engine and hands it in. Main thread only.
class WebcamController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *deviceManager READ deviceManager WRITE setDeviceManager NOTIFY deviceManagerChanged)
    Q_PROPERTY(ScrcpyEngine *engine READ engine WRITE setEngine NOTIFY engineChanged)
    Q_PROPERTY(bool hasDevice READ hasDevice NOTIFY deviceChanged)
    Q_PROPERTY(QString deviceTitle READ deviceTitle NOTIFY deviceChanged)
    Q_PROPERTY(bool reconfiguring READ reconfiguring NOTIFY flagsChanged)
    Q_PROPERTY(bool reconnecting READ reconnecting NOTIFY flagsChanged)
    // The camera streamed since the page opened it: a reconnect is after a lost connection,
    // not part of the first opening.
    Q_PROPERTY(bool streamedBefore READ streamedBefore NOTIFY flagsChanged)
    Q_PROPERTY(int retryCount READ retryCount NOTIFY flagsChanged)
    Q_PROPERTY(QString cameraStatus READ cameraStatus NOTIFY outputsChanged)
    // Why the last install of the virtual camera failed; empty unless its status is failed.
    Q_PROPERTY(QString cameraFailure READ cameraFailure NOTIFY outputsChanged)
    Q_PROPERTY(QString micStatus READ micStatus NOTIFY outputsChanged)
    Q_PROPERTY(QString micFailure READ micFailure NOTIFY outputsChanged)
    Q_PROPERTY(bool cameraSending READ cameraSending NOTIFY outputsChanged)
    Q_PROPERTY(QString sendFailure READ sendFailure NOTIFY outputsChanged)
    Q_PROPERTY(bool micGoesToApps READ micGoesToApps NOTIFY outputsChanged)
    Q_PROPERTY(WebcamSettings *settings READ settings CONSTANT)

public:
    static constexpr int maxReconnects = 3;
    static constexpr int reconnectDelayMs = 1500;
    static constexpr int maxSize = 1600;

    explicit WebcamController(QObject *parent = nullptr);
    // Tests hand in their own camera and microphone.
    WebcamController(VirtualCamera &camera, VirtualMic &mic, QObject *parent = nullptr);
    ~WebcamController() override;

    QObject *deviceManager() const { return m_phone.deviceManager(); }
    void setDeviceManager(QObject *manager);
    ScrcpyEngine *engine() const { return m_engine; }
    void setEngine(ScrcpyEngine *engine);
    bool hasDevice() const { return m_phone.device().has_value(); }
    QString deviceTitle() const;
    bool reconfiguring() const { return m_reconfiguring; }
    bool reconnecting() const { return m_reconnecting; }
    bool streamedBefore() const { return m_streamedBefore; }
    int retryCount() const { return m_retryCount; }
    QString cameraStatus() const;
    QString cameraFailure() const { return m_camera.failureMessage(); }
    QString micStatus() const;
    QString micFailure() const { return m_mic.failureMessage(); }
    bool cameraSending() const { return m_camera.isSending(); }
    QString sendFailure() const { return m_camera.streamError(); }
    bool micGoesToApps() const;

    static QString cameraSize(const QString &aspect, const QString &quality);
    static int videoBitRate(const QString &quality);

    WebcamSettings *settings() { return &m_settings; }

    Q_INVOKABLE void openCamera();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void install();
    Q_INVOKABLE void installMic() { m_mic.install(); }
    Q_INVOKABLE void refreshMic() { m_mic.refreshStatus(); }
    Q_INVOKABLE void rotate();
    // The desktop's sound settings, where the virtual microphone is listed. Empty once they
    // opened; else what to tell the user.
    Q_INVOKABLE QString openSoundSettings();
    // The page came on screen or went away: nothing of the session outlives the page.
    Q_INVOKABLE void pageShown();
    Q_INVOKABLE void pageHidden();

signals:
    void deviceManagerChanged();
    void engineChanged();
    void deviceChanged();
    void flagsChanged();
    void outputsChanged();

private:
    void startCameraSession(bool reconfiguration);
    void startSession();
    void handleEngineState();
    void scheduleReconnect();
    void syncCameraOutput();
    void syncMicOutput();
    void settingChanged(const QString &key);
    QString settingsKey() const;
    void setReconfiguring(bool value);
    void setReconnecting(bool value);

    WebcamSettings m_settings;
    VirtualCamera &m_camera;
    VirtualMic &m_mic;
    ConnectedPhoneTracker m_phone;
    QPointer<ScrcpyEngine> m_engine;
    bool m_pageShown = false;
    bool m_reconfiguring = false;
    bool m_reconnecting = false;
    bool m_streamedBefore = false;
    int m_retryCount = 0;
    QTimer m_reconnectTimer;
    QTimer m_sendRetryTimer;
    int m_sendRetries = 0;
    QString m_settingsKey;
};
