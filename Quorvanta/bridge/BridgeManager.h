#pragma once

#include "bridge/BridgeError.h"
#include "bridge/BridgePermissions.h"
#include "bridge/BridgeSocket.h"
#include "bridge/BridgeTiming.h"
#include "bridge/BridgeTokenStore.h"
#include "bridge/CallAudioInfo.h"
#include "bridge/CallEvent.h"
#include "bridge/CallLogEntry.h"
#include "bridge/ClipboardPush.h"
#include "bridge/Contact.h"
#include "bridge/ContactDetail.h"
#include "bridge/InstalledApp.h"
#include "bridge/NowPlaying.h"
#include "bridge/PendingRequests.h"
#include "bridge/PhoneContact.h"
#include "bridge/PhoneDnd.h"
#include "platform/RecordListModel.h"
#include "bridge/SmsConversation.h"
#include "bridge/SmsMessage.h"
#include "bridge/WaitClock.h"
#include "bridge/WatchHandle.h"
#include "platform/notifier/BridgeNotification.h"
#include "platform/notifier/SystemNotifier.h"

#include <QCache>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

#include <functional>
#include <memory>
#include <optional>

class ADBManager;
class NotificationFilter;

class QJSEngine;
class QQmlEngine;

class UserDefaults;
struct BridgeFrame;

// The link to the companion app on the phone and everything the desktop knows about the
// phone through it. One per process, made by the application delegate; main thread only.
class BridgeManager : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Bridge)
    QML_SINGLETON
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString failureMessage READ failureMessage NOTIFY stateChanged)
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY tokenChanged)
    Q_PROPERTY(bool tokenUsable READ tokenUsable NOTIFY tokenChanged)
    // Whether this build carries the companion app's APK to install.
    Q_PROPERTY(bool carriesCompanion READ carriesCompanion CONSTANT)
    Q_PROPERTY(RecordListModel *notifications READ notificationModel CONSTANT)
    Q_PROPERTY(RecordListModel *conversations READ conversationModel CONSTANT)
    Q_PROPERTY(RecordListModel *messages READ messageModel CONSTANT)
    Q_PROPERTY(RecordListModel *recentCalls READ recentCallModel CONSTANT)
    Q_PROPERTY(RecordListModel *phoneContacts READ phoneContactModel CONSTANT)
    Q_PROPERTY(RecordListModel *installedApps READ installedAppModel CONSTANT)
    Q_PROPERTY(QVariant activeCall READ activeCallValue NOTIFY activeCallChanged)
    Q_PROPERTY(QVariant nowPlaying READ nowPlayingValue NOTIFY nowPlayingChanged)
    Q_PROPERTY(QVariant battery READ batteryValue NOTIFY batteryChanged)
    Q_PROPERTY(QVariant charging READ chargingValue NOTIFY chargingChanged)
    Q_PROPERTY(QVariantMap permissions READ permissionsValue NOTIFY permissionsChanged)
    Q_PROPERTY(QVariantMap phoneDnd READ phoneDndValue NOTIFY phoneDndChanged)
    Q_PROPERTY(QVariant phoneActionToast READ phoneActionToastValue NOTIFY phoneActionToastChanged)
    Q_PROPERTY(QString currentSerial READ currentSerialText NOTIFY currentSerialChanged)
    Q_PROPERTY(bool isRinging READ isRinging NOTIFY isRingingChanged)

public:
    enum class State { Idle, Connecting, Connected, Failed };
    Q_ENUM(State)

    struct Services
    {
        ADBManager &adb;
        std::unique_ptr<BridgeTokenStore> tokenStore;
        UserDefaults &defaults;
    };

    static constexpr int companionPort = 38099;
    static constexpr int giveUpAfterFailures = 4;

    explicit BridgeManager(Services services, BridgeTiming timing = {}, QObject *parent = nullptr);
    ~BridgeManager() override;

    // The instance QML sees; the delegate sets it before the engine loads.
    static void setQmlInstance(BridgeManager *bridge);
    static BridgeManager *create(QQmlEngine *, QJSEngine *);

    // Connection lifecycle.
    void ensure(const QString &serial);
    void deviceGone();
    Q_INVOKABLE void connect(const QString &serial);
    void disconnect();
    // Posts the desktop notifications and hands back presses of a one-time code's copy button.
    void setSystemNotifier(SystemNotifier *notifier);
    // Brings the application to the front (an incoming call, a code to copy on Wayland).
    void setApplicationActivator(std::function<void()> activate) { m_activateApplication = std::move(activate); }

    // Companion app and connection code.
    static bool carriesCompanion();
    // Installs the carried APK, then opens the app; without an APK only opens it, when the phone
    // has it. True when an install ran.
    QCoro::Task<bool> installCompanion(QString serial);
    // installCompanion for QML: call .then() on the result.
    Q_INVOKABLE QCoro::QmlTask install(const QString &serial) { return installCompanion(serial); }
    QCoro::Task<bool> prepareToken(QString serial);
    QString token() const { return m_token; }
    void setToken(const QString &token);
    QString normalizedToken() const;
    bool tokenUsable() const;

    // Wire protocol: one request, its reply's payload or why there is none.
    QCoro::Task<tl::expected<QJsonObject, BridgeError>> request(QString type, QJsonObject payload = {});
    // A frame that is no reply.
    void handleEvent(const QString &type, const QJsonObject &payload);

    // Commands that keep the state current.
    QCoro::Task<> refreshAll();
    QCoro::Task<> refreshPermissions();
    QCoro::Task<> refreshNotifications();
    QCoro::Task<> refreshConversations();
    QCoro::Task<> refreshRecentCalls();
    QCoro::Task<> refreshDeviceStatus();
    QCoro::Task<> refreshPhoneDnd();
    // Commands the application shell sends.
    QCoro::Task<> ringPhone();
    QCoro::Task<bool> sendSms(QString address, QString body);
    QCoro::Task<bool> replyToNotification(QString key, QString text);
    QCoro::Task<bool> sendClipboardText(QString text);
    // The clipboard's text, or else its image, unless it holds a secret: true when the phone took it.
    QCoro::Task<bool> pushMacClipboard();
    // The same, asked for by the user: what became of it.
    QCoro::Task<ClipboardPush::Outcome> pushClipboardOnRequest();
    // The same, and a toast says what became of it (the menus and the quick action).
    QCoro::Task<> pushClipboardAndSay();

    // Device, contact, clipboard and app commands; message, notification, call and media commands.
    struct MmsResult
    {
        bool ok = false;
        std::optional<QString> reason;  // "role": the companion is not the phone's SMS app
    };
    QCoro::Task<> stopRinging();
    QCoro::Task<bool> pushFileToPhone(QUrl file);
    QCoro::Task<QList<Contact>> searchContacts(QString query);
    QCoro::Task<> loadAllContacts();
    QCoro::Task<std::optional<ContactDetail>> contactDetail(QString id);
    QCoro::Task<bool> saveContact(ContactDetail detail);
    QCoro::Task<bool> deleteContact(QString id);
    QCoro::Task<> refreshApps();
    QCoro::Task<bool> launchApp(QString package);
    // launchApp for QML and the app windows: call .then() on the result.
    Q_INVOKABLE QCoro::QmlTask launch(const QString &package) { return launchApp(package); }
    QCoro::Task<bool> uninstallApp(QString package);
    QCoro::Task<> openAppOnPhone(InstalledApp app);
    // True when the phone took the dismissal; only then is the notification removed here.
    QCoro::Task<bool> dismissNotification(QString key);
    QCoro::Task<bool> dismissAllNotifications();
    QCoro::Task<> setPhoneDnd(QString filter);
    QCoro::Task<> loadMessages(QString threadId);
    QCoro::Task<QList<SmsMessage>> fetchMessages(QString threadId);
    void appendLocalMessage(const QString &body);
    QCoro::Task<bool> sendGroupSms(QStringList addresses, QString body);
    QCoro::Task<MmsResult> sendMms(QStringList addresses, QString body, QString imageBase64);
    QCoro::Task<> dial(QString number);
    QCoro::Task<> sendDtmf(QString digit);
    QCoro::Task<> setCallAudioRoute(QString route);
    QCoro::Task<> setCallMuted(bool muted);
    QCoro::Task<> sendMediaCommand(QString action);
    // Asks the phone what it plays and stores the answer; false when no answer came.
    QCoro::Task<bool> refreshNowPlaying();
    // True when the app opened; only then is the notification dismissed.
    QCoro::Task<bool> openNotificationOnPhone(BridgeNotification notification);
    const QList<PhoneContact> &phoneContacts() const { return m_phoneContacts; }
    const QList<SmsMessage> &messages() const { return m_messages; }
    QString currentThreadId() const { return m_currentThreadId; }
    Q_SIGNAL void phoneContactsChanged();
    Q_SIGNAL void messagesChanged();

private:
    // A thread with its rows for the messages model, built off the main thread.
    struct ShownThread
    {
        QList<SmsMessage> messages;
        QList<QVariantMap> rows;
    };
    static std::optional<ShownThread> shownThread(const QJsonObject &reply, const QList<SmsMessage> &unconfirmed);
    static QList<QVariantMap> messageRows(const QList<SmsMessage> &messages);
    void setPhoneContacts(QList<PhoneContact> contacts);
    void setMessages(QList<SmsMessage> messages);
    void setMessages(ShownThread thread);
    QList<PhoneContact> m_phoneContacts;
    QList<SmsMessage> m_messages;
    QString m_currentThreadId;

public:
    // Observable state.
    State state() const { return m_state; }
    QString failureMessage() const { return m_failureMessage; }
    bool isConnected() const { return m_state == State::Connected; }
    const QList<BridgeNotification> &notifications() const { return m_notifications; }
    const QList<SmsConversation> &conversations() const { return m_conversations; }
    const QList<CallLogEntry> &recentCalls() const { return m_recentCalls; }
    const QList<InstalledApp> &installedApps() const { return m_installedApps; }
    const QHash<QString, QString> &pendingAppIcons() const { return m_pendingAppIcons; }
    std::optional<CallEvent> activeCall() const { return m_activeCall; }
    std::optional<CallAudioInfo> callAudioState() const { return m_callAudioState; }
    std::optional<NowPlaying> nowPlaying() const { return m_nowPlaying; }
    std::optional<qint64> battery() const { return m_battery; }
    std::optional<bool> charging() const { return m_charging; }
    BridgePermissions permissions() const { return m_permissions; }
    PhoneDnd phoneDnd() const { return m_phoneDnd; }
    std::optional<QString> currentSerial() const { return m_currentSerial; }
    std::optional<QString> desiredSerial() const { return m_desiredSerial; }
    bool isRinging() const { return m_isRinging; }
    qint64 connectFailures() const { return m_connectFailures; }
    bool gaveUpAwaitingRepair() const { return m_gaveUpAwaitingRepair; }
    bool watchdogRunning() const { return m_watchdog.isActive(); }
    bool hasSocket() const { return m_socket != nullptr; }
    bool hasPendingRequests() const { return !m_pending.isEmpty(); }
    qint64 lastSelfClipboardChange() const { return m_lastSelfClipboardChange; }

    RecordListModel *notificationModel() { return &m_notificationModel; }
    RecordListModel *conversationModel() { return &m_conversationModel; }
    RecordListModel *messageModel() { return &m_messageModel; }
    RecordListModel *recentCallModel() { return &m_recentCallModel; }
    RecordListModel *phoneContactModel() { return &m_phoneContactModel; }
    RecordListModel *installedAppModel() { return &m_installedAppModel; }

signals:
    void stateChanged();
    void tokenChanged();
    void notificationsChanged();
    void conversationsChanged();
    void recentCallsChanged();
    void installedAppsChanged();
    void activeCallChanged();
    void callAudioStateChanged();
    void nowPlayingChanged();
    void batteryChanged();
    void chargingChanged();
    void permissionsChanged();
    void phoneDndChanged();
    void phoneActionToastChanged();
    void currentSerialChanged();
    void isRingingChanged();
    void tokenLoadFinished();
    // The connected path finished its refresh (tests wait for it).
    void refreshFinished();

private:
    // "휴대폰에서 ‘<app>’을 열었어요", the particle chosen for the app's name.
    static QString openedOnPhoneText(const QString &appName);
    // Lifecycle.
    QCoro::Task<> runConnect(QString serial);
    QCoro::Task<> openSocket(QString serial);
    void didConnect(int localPort);
    void connectFailed(const QString &serial, const BridgeError &error);
    void watchdogPass();
    void setState(State state, const QString &failureMessage = {});
    void setCurrentSerial(const std::optional<QString> &serial);
    // Closes the current socket with the code and fails the requests waiting on it.
    void dropSocket();

    // Protocol.
    void onFrame(BridgeSocket *socket, const BridgeFrame &frame);
    void onReceiveFailed(BridgeSocket *socket, const QString &description);

    // Companion app and code.
    void loadToken();
    void finishTokenLoad(const TokenLoad &loaded);
    void adoptToken(const QString &token);
    void adoptKnownToken(const QString &token);
    void keepTokenForAttempt();
    void storeTokenInKeyring();
    QCoro::Task<std::optional<QString>> readPairingToken(QString serial);
    QCoro::Task<std::optional<QString>> readTokenViaRunAs(QString serial);

    // Events.
    void onNotificationPosted(const QJsonObject &payload);
    void onNotificationRemoved(const QJsonObject &payload);
    void onSmsReceived(const QJsonObject &payload);
    QCoro::Task<> offerOneTimeCode(QString code, QString source);
    QCoro::Task<> copyOneTimeCode(QString code);
    void noteOneTimeCodeCopied(const QString &code);
    void onCallState(const QJsonObject &payload);
    void onAppIcons(const QJsonObject &payload);
    void onClipboardImage(const QJsonObject &payload);
    QCoro::Task<> copyPhoneImage(QString base64);
    QCoro::Task<ClipboardPush::Outcome> sendClipboardContent();

    // Setters that notify only on a change.
    void setNotifications(QList<BridgeNotification> notifications);
    void setConversations(QList<SmsConversation> conversations);
    void setRecentCalls(QList<CallLogEntry> calls);
    void setInstalledApps(QList<InstalledApp> apps);
    void setActiveCall(std::optional<CallEvent> call);
    void setCallAudioState(std::optional<CallAudioInfo> info);
    void setNowPlaying(std::optional<NowPlaying> playing);
    void setBattery(std::optional<qint64> battery);
    void setCharging(std::optional<bool> charging);
    void setPermissions(const BridgePermissions &permissions);
    void setPhoneDnd(const PhoneDnd &dnd);
    void setRinging(bool ringing);

    QVariant activeCallValue() const;
    QVariant nowPlayingValue() const;
    QVariant batteryValue() const;
    QVariant chargingValue() const;
    QVariantMap permissionsValue() const { return m_permissions.toVariantMap(); }
    QVariantMap phoneDndValue() const;
    QVariant phoneActionToastValue() const;
    QString currentSerialText() const { return m_currentSerial.value_or(QString()); }

    ADBManager &m_adb;
    std::unique_ptr<BridgeTokenStore> m_tokenStore;
    UserDefaults &m_defaults;
    BridgeTiming m_timing;

    State m_state = State::Idle;
    QString m_failureMessage;
    QString m_token;
    bool m_tokenLoading = false;
    // Whether the keyring answered its load, what it holds, and whether it was asked to store.
    bool m_keyringAnswered = false;
    std::optional<QString> m_keyringCode;
    bool m_keyringStoreAsked = false;
    // Whether the code was stored before or an attempt has sent it.
    bool m_tokenInUse = false;
    QList<BridgeNotification> m_notifications;
    QList<SmsConversation> m_conversations;
    QList<CallLogEntry> m_recentCalls;
    QList<InstalledApp> m_installedApps;
    QHash<QString, QString> m_pendingAppIcons;
    std::optional<CallEvent> m_activeCall;
    std::optional<CallAudioInfo> m_callAudioState;
    std::optional<NowPlaying> m_nowPlaying;
    std::optional<qint64> m_battery;
    std::optional<bool> m_charging;
    BridgePermissions m_permissions;
    PhoneDnd m_phoneDnd;
    std::optional<QString> m_phoneActionToast;
    qint64 m_lastSelfClipboardChange = -1;
    // Phone pictures for the clipboard are decoded on a worker: only the latest is written, and
    // only over a clipboard that nothing but an earlier picture of ours changed meanwhile.
    quint64 m_clipboardImages = 0;
    qint64 m_clipboardImageChange = -1;
    // Who sent each recent one-time code, for its notification once a later copy lands.
    static constexpr int oneTimeCodesRemembered = 20;
    QCache<QString, QString> m_oneTimeCodeSources{oneTimeCodesRemembered};
    bool m_isRinging = false;

    QPointer<BridgeSocket> m_socket;
    PendingRequests m_pending;
    std::optional<QString> m_currentSerial;
    std::optional<QString> m_desiredSerial;
    QPointer<SystemNotifier> m_systemNotifier;
    std::function<void()> m_activateApplication;
    QSet<QString> m_systemNotifiedKeys;
    bool m_attemptingConnect = false;
    QSet<QString> m_autoPairStarted;
    qint64 m_connectFailures = 0;
    bool m_forceTokenReread = false;
    bool m_gaveUpAwaitingRepair = false;
    std::optional<QString> m_lastFailedSerial;
    QTimer m_watchdog;

    RecordListModel m_notificationModel;
    RecordListModel m_conversationModel;
    RecordListModel m_messageModel;
    RecordListModel m_recentCallModel;
    RecordListModel m_phoneContactModel;
    RecordListModel m_installedAppModel;

    // ---- Phone actions over adb, status polls and battery alerts -----------------------------
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)

public:
    static constexpr std::chrono::milliseconds toastDuration{2200};
    static constexpr std::chrono::milliseconds permissionPollPeriod{3000};
    static constexpr std::chrono::milliseconds batteryPollPeriod{60000};
    static constexpr std::chrono::milliseconds snoozePollPeriod{30000};
    static constexpr auto recordingPhonePath = "/sdcard/quorvanta-rec.mp4";

    // Tests measure the toast and the polls on a clock of their own.
    void setWaitClock(WaitClock &clock) { m_waitClock = &clock; }
    // The filter whose expired snoozes the snooze watch drops (the shared one unless set).
    void setNotificationFilter(NotificationFilter *filter) { m_notificationFilter = filter; }

    // Shows the text over the main window for toastDuration; a newer text gets its full time.
    Q_INVOKABLE void showToast(const QString &text);
    std::optional<QString> phoneActionToast() const { return m_phoneActionToast; }

    QCoro::Task<> openCompanionApp();
    QCoro::Task<> openHotspotSettings();
    struct ScreenshotOutcome
    {
        bool captured = false;
        bool saved = false;  // the picture's file was written to the gallery folder
    };
    QCoro::Task<ScreenshotOutcome> screenshot();
    // True when the phone's screen was captured.
    QCoro::Task<bool> captureScreenshot();
    // captureScreenshot for QML and the mirroring windows: call .then() on the result.
    Q_INVOKABLE QCoro::QmlTask takeScreenshot() { return captureScreenshot(); }
    Q_INVOKABLE void startScreenRecording();
    Q_INVOKABLE void stopScreenRecording();
    bool isRecording() const { return m_isRecording; }
    QString galleryFolderPath() const;

    // Started after each connection, each unless it runs; stopped on disconnect.
    void startWatchers();
    void stopWatchers();
    bool permissionWatchRunning() const { return m_permissionWatch != nullptr; }
    bool batteryWatchRunning() const { return m_batteryWatch != nullptr; }
    bool snoozeWatchRunning() const { return m_snoozeWatch != nullptr; }
    void checkBatteryAlerts(std::optional<qint64> level, std::optional<bool> charging);

signals:
    void isRecordingChanged();
    // The recording's file was fetched (or could not be) and the phone is free again.
    void recordingFinished();

private:
    QCoro::Task<> runRecording(QString serial);
    QCoro::Task<> saveRecording(QString serial, QString remotePath);
    QCoro::Task<> interruptRecording(QString serial);
    QCoro::Task<> permissionWatchLoop(std::shared_ptr<WatchHandle> handle);
    QCoro::Task<> batteryWatchLoop(std::shared_ptr<WatchHandle> handle);
    QCoro::Task<> snoozeWatchLoop(std::shared_ptr<WatchHandle> handle);
    void setPhoneActionToast(const std::optional<QString> &text);
    void setRecording(bool recording);
    void postBatteryAlert(const QString &title, const QString &body, const QString &identifier);
    NotificationFilter &notificationFilter();

    WaitClock *m_waitClock = &WaitClock::continuous();
    NotificationFilter *m_notificationFilter = nullptr;
    quint64 m_toastGeneration = 0;
    bool m_isRecording = false;
    std::optional<QString> m_recordingSerial;
    std::shared_ptr<WatchHandle> m_permissionWatch;
    std::shared_ptr<WatchHandle> m_batteryWatch;
    std::shared_ptr<WatchHandle> m_snoozeWatch;
    bool m_lowBatteryAlerted = false;
    bool m_fullBatteryAlerted = false;
    bool m_chargeLimitAlerted = false;
    // ------------------------------------------------------------------------------------------
};
