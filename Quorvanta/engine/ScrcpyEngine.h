#pragma once

#include "clipboard/ClipboardExchange.h"
#include "engine/VideoDisplayLayer.h"
#include "media/MicAudioChain.h"
#include "media/PictureGroup.h"
#include "scrcpy/H264Assembler.h"
#include "scrcpy/ScrcpyEvent.h"
#include "scrcpy/ScrcpyServer.h"

#include <QHash>
#include <QMetaEnum>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class CameraFramePipe;
class MicAudioWorker;
class Pasteboard;
class ScrcpyAudioPlayer;
class SystemAudioTap;
class VirtualCamera;

// What a window drives to show a phone: one server session at a time, its picture on the
// display layer, its sound on the audio player, the clipboard both ways and the input
// operations. Every start and stop advances the generation; a session's late steps act only
// while its generation is current, so a window may restart the engine at any time.
// Main thread only.
class ScrcpyEngine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // The state's case name ("streaming", ...), for QML, which cannot name lower-case enum values.
    Q_PROPERTY(QString stateName READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)
    Q_PROPERTY(QSize videoSize READ videoSize NOTIFY videoSizeChanged)
    Q_PROPERTY(int frameCount READ frameCount NOTIFY frameCountChanged)
    Q_PROPERTY(int droppedFrameCount READ droppedFrameCount NOTIFY droppedFrameCountChanged)
    Q_PROPERTY(bool gamepadConnected READ gamepadConnected NOTIFY gamepadConnectedChanged)
    Q_PROPERTY(bool audioMuted READ audioMuted NOTIFY audioMutedChanged)
    Q_PROPERTY(VideoDisplayLayer *displayLayer READ displayLayer CONSTANT)

public:
    enum class State { idle, starting, streaming, stopped, failed };
    Q_ENUM(State)

    static constexpr quint32 rawAudioCodec = 0x00726177;

    explicit ScrcpyEngine(QObject *parent = nullptr);
    explicit ScrcpyEngine(Pasteboard &pasteboard, QObject *parent = nullptr);
    ~ScrcpyEngine() override;

    State state() const { return m_state; }
    // A session is starting or streaming: a new start would cut it off.
    bool isUnderway() const { return m_state == State::starting || m_state == State::streaming; }
    QString stateName() const { return QString::fromLatin1(QMetaEnum::fromType<State>().valueToKey(int(m_state))); }
    // The reason of a failed state, else empty.
    QString failureMessage() const { return m_failureMessage; }
    // Invalid until a session reported its size; kept across stop and start.
    QSize videoSize() const { return m_videoSize; }
    int frameCount() const { return m_frameCount; }
    // Pictures of this session decoded but never shown because a newer one was ready (the
    // display keeps its delay bounded that way).
    int droppedFrameCount() const { return m_displayLayer.droppedFrameCount(); }
    bool gamepadConnected() const { return m_gamepadConnected; }
    bool audioMuted() const { return m_audioMuted; }
    VideoDisplayLayer *displayLayer() { return &m_displayLayer; }
    int generation() const { return m_generation; }

    Q_INVOKABLE void start(const QString &serial, int maxSize, int bitRate, int maxFps);
    Q_INVOKABLE void startOnNewDisplay(const QString &serial, int width, int height, int dpi);
    Q_INVOKABLE void stop();

    // The phone's camera as the desktop's webcam: the picture is shown and, while the virtual
    // camera takes frames, fitted into it; the phone microphone (when the options stream it)
    // goes through the microphone chain to the monitor and the virtual microphone.
    void startCamera(ScrcpyServer::Options options, bool autoOrient, bool monitor, bool noiseCancel, float micGain,
                     bool keepPicture);
    // Answers from the cache after the first good look; none when upright or unknown.
    QCoro::Task<std::optional<QString>> probeCameraOrientation(QString serial, QString facing);
    bool isCameraMode() const { return m_isCameraMode; }
    bool isMicSource() const { return m_micSettings.isMicSource; }
    bool voiceFilterOn() const { return m_micSettings.voiceFilterOn; }
    float micGain() const { return m_micSettings.micGain; }
    bool hasEchoCanceller() const { return m_hasEchoCanceller; }
    void setMicGain(float gain);
    // The session that feeds the virtual camera; the shared one unless a test sets another.
    void setVirtualCamera(VirtualCamera *camera) { m_virtualCamera = camera; }

    static float clampedMicGain(float gain);
    // The echo delay kept from the last camera session, -1 before any.
    static int64_t lastEchoDelay;

    // Hands one complete control message to the current session; dropped without one.
    void send(const QByteArray &message);

    Q_INVOKABLE void sendKeycode(quint32 keycode, quint32 metaState);
    Q_INVOKABLE void backOrScreenOn();
    Q_INVOKABLE void sendText(const QString &text);
    Q_INVOKABLE void createKeyboard();
    Q_INVOKABLE void createGamepad();
    Q_INVOKABLE void setGamepadConnected(bool connected);
    Q_INVOKABLE void toggleAudioMuted();
    Q_INVOKABLE void setMonitor(bool audible);

    static bool audioForwardingEnabled();

signals:
    void stateChanged();
    void videoSizeChanged();
    void frameCountChanged();
    void droppedFrameCountChanged();
    void gamepadConnectedChanged();
    void audioMutedChanged();

private:
    // A virtual HID device counts as created once its create message went out on an open
    // control connection; until then every use sends the create again.
    struct VirtualDevice {
        bool created = false;
        bool createInFlight = false;
    };

    // A control message on its way to the session that was current when it was made.
    struct PendingSend {
        QPointer<ScrcpyServer> server;
        QByteArray message;
        std::function<void(bool written)> onWritten;
    };

    void beginSession();
    void launchSession(const ScrcpyServer::Options &options);
    void deferSession(const ScrcpyServer::Options &options);
    void runSession(const ScrcpyServer::Options &options, int generation);
    void sessionFinished(int generation, const QString &errorDescription);
    void handleEvent(const ScrcpyEvent &event);
    void handleVideoFrame(const ScrcpyVideoFrame &frame);
    void handleAudioCodec(quint32 codecId);
    void handleAudioPacket(const QByteArray &payload);
    void feedCameraPipe(const H264Sample &sample, bool isKeyFrame);
    void sendHeldPictureGroup();
    void setUpMicrophone(bool noiseCancel);
    void stopCameraMode();
    void playMonitor(int generation, const QByteArray &pcm);
    VirtualCamera &virtualCamera();
    void startClipboardSync(const QString &serial);
    void pushClipboardToDevice();
    void applyDeviceClipboard(const QString &text);
    void sendSetClipboard(const QString &text, bool paste);
    void sendThen(const QByteArray &message, std::function<void(bool written)> onWritten);
    void deliverPendingSends();
    void createDevice(VirtualDevice &device, const QByteArray &createMessage);
    void retireServer();

    void setState(State state, const QString &failureMessage = {});
    void setVideoSize(QSize size);
    void setFrameCount(int count);
    void setGamepadConnectedValue(bool connected);
    void setAudioMuted(bool muted);

    State m_state = State::idle;
    QString m_failureMessage;
    QSize m_videoSize;
    int m_frameCount = 0;
    VideoDisplayLayer m_displayLayer;
    H264Assembler m_assembler;
    std::unique_ptr<ScrcpyServer> m_server;
    QList<PendingSend> m_pendingSends;
    int m_generation = 0;
    ClipboardExchange m_clipboard;
    quint64 m_clipboardSeq = 0;
    QTimer m_clipboardTimer;
    VirtualDevice m_keyboard;
    VirtualDevice m_gamepad;
    bool m_gamepadConnected = false;
    std::unique_ptr<ScrcpyAudioPlayer> m_audioPlayer;
    bool m_audioMuted = false;

    bool m_isCameraMode = false;
    std::unique_ptr<CameraFramePipe> m_cameraPipe;
    // Kept while the virtual camera takes no frames, handed over when it begins to.
    PictureGroup m_heldPictureGroup;
    QMetaObject::Connection m_cameraSendingConnection;
    VirtualCamera *m_virtualCamera = nullptr;
    MicAudioChain::Settings m_micSettings;
    bool m_hasEchoCanceller = false;
    std::unique_ptr<MicAudioWorker> m_micWorker;
    std::shared_ptr<SystemAudioTap> m_systemTap;
    QHash<QString, QString> m_orientationCache;
};
