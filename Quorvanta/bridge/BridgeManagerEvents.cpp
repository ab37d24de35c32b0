#include "bridge/BridgeManager.h"
#include "bridge/NotificationFilter.h"
#include "bridge/NotificationRecord.h"
#include "bridge/OneTimeCodeAutofill.h"
#include "bridge/PayloadReader.h"
#include "clipboard/Pasteboard.h"
#include "platform/Log.h"
#include "platform/PhonePicture.h"
#include "platform/notifier/SystemNotifier.h"
#include "ui/TextHelpers.h"

#include <QImage>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

using namespace PayloadReader;

namespace {

constexpr std::chrono::milliseconds oneTimeCodePasteDelay{350};

} // namespace

void BridgeManager::handleEvent(const QString &type, const QJsonObject &payload)
{
    if (type == QLatin1String("notif.posted"))
        onNotificationPosted(payload);
    else if (type == QLatin1String("notif.removed"))
        onNotificationRemoved(payload);
    else if (type == QLatin1String("sms.received"))
        onSmsReceived(payload);
    else if (type == QLatin1String("call.state"))
        onCallState(payload);
    else if (type == QLatin1String("call.audioState"))
        setCallAudioState(CallAudioInfo::decode(payload));
    else if (type == QLatin1String("media.update"))
        setNowPlaying(NowPlaying::decode(payload));
    else if (type == QLatin1String("notif.dnd.changed"))
        setPhoneDnd(PhoneDnd::decode(payload));
    else if (type == QLatin1String("apps.icons"))
        onAppIcons(payload);
    else if (type == QLatin1String("clipboard.image"))
        onClipboardImage(payload);
}

void BridgeManager::onNotificationPosted(const QJsonObject &payload)
{
    const auto notification = NotificationRecord::decode(payload);
    if (!notification || !NotificationRecord::isDisplayable(*notification))
        return;
    QList<BridgeNotification> list = m_notifications;
    list.removeIf([&](const BridgeNotification &entry) { return entry.key == notification->key; });
    list.prepend(*notification);
    setNotifications(std::move(list));
    if (!notificationFilter().shouldShow(*notification))
        return;
    // A key goes to the desktop at most once per run, also when the phone updates it later.
    if (m_systemNotifiedKeys.contains(notification->key))
        return;
    m_systemNotifiedKeys.insert(notification->key);
    if (m_systemNotifier)
        m_systemNotifier->postPhoneNotification(*notification);
}

void BridgeManager::onNotificationRemoved(const QJsonObject &payload)
{
    const auto key = string(payload, QStringLiteral("key"));
    if (!key)
        return;
    QList<BridgeNotification> list = m_notifications;
    list.removeIf([&](const BridgeNotification &entry) { return entry.key == *key; });
    setNotifications(std::move(list));
}

void BridgeManager::onSmsReceived(const QJsonObject &payload)
{
    const auto body = string(payload, QStringLiteral("body"));
    if (const auto code = body ? TextHelpers::extractOneTimeCode(*body) : std::nullopt)
        offerOneTimeCode(*code, SmsMessage::senderText(payload));
    refreshConversations();
}

// Our own write, and a secret: the sync does not send it back, the history skips it. The
// notification says "copied" only when the display server took the write; on Wayland it takes
// one only from a focused window of ours with a fresh input serial, else the notification says
// the code is not copied yet and its copy button asks again.
QCoro::Task<> BridgeManager::offerOneTimeCode(QString code, QString source)
{
    QPointer<BridgeManager> self(this);
    m_oneTimeCodeSources.insert(code, new QString(source));
    Pasteboard &pasteboard = Pasteboard::general();
    const bool copied = co_await pasteboard.setSensitiveText(code);
    if (!self)
        co_return;
    if (copied)
        m_lastSelfClipboardChange = pasteboard.changeCount();
    else
        qCInfo(Log::bridge(), "one-time code not copied: the display server did not take the write");
    if (m_systemNotifier)
        m_systemNotifier->postOneTimeCode(code, source, copied);
    // The paste waits for the notification and the clipboard owner change to settle.
    if (copied && OneTimeCodeAutofill::otpAutofillEnabled(m_defaults))
        m_waitClock->after(oneTimeCodePasteDelay, this, OneTimeCodeAutofill::pasteIntoFrontApp);
}

// The copy button: a write that cannot land now waits for a window of ours, which is brought to
// the front for it; the notification says "copied" once the code is on the clipboard.
QCoro::Task<> BridgeManager::copyOneTimeCode(QString code)
{
    QPointer<BridgeManager> self(this);
    Pasteboard &pasteboard = Pasteboard::general();
    QObject::connect(&pasteboard, &Pasteboard::pendingSecretLanded, this, &BridgeManager::noteOneTimeCodeCopied,
                     Qt::UniqueConnection);
    const bool copied = co_await pasteboard.setSensitiveTextWhenPossible(code);
    if (!self)
        co_return;
    if (copied)
        noteOneTimeCodeCopied(code);
    else if (m_activateApplication)
        m_activateApplication();
}

void BridgeManager::noteOneTimeCodeCopied(const QString &code)
{
    m_lastSelfClipboardChange = Pasteboard::general().changeCount();
    const QString *source = m_oneTimeCodeSources.object(code);
    if (m_systemNotifier)
        m_systemNotifier->postOneTimeCode(code, source ? *source : QString(), true);
}

void BridgeManager::setSystemNotifier(SystemNotifier *notifier)
{
    if (m_systemNotifier)
        QObject::disconnect(m_systemNotifier, nullptr, this, nullptr);
    m_systemNotifier = notifier;
    if (notifier)
        QObject::connect(notifier, &SystemNotifier::oneTimeCodeCopyRequested, this,
                         [this](const QString &code) { copyOneTimeCode(code); });
}

void BridgeManager::onCallState(const QJsonObject &payload)
{
    const auto event = CallEvent::decode(payload);
    if (!event)
        return;
    const bool wasIdle = !m_activeCall;
    if (event->state == QLatin1String("disconnected") || event->state == QLatin1String("unknown"))
        setActiveCall(std::nullopt);
    else
        setActiveCall(*event);
    if (event->state != QLatin1String("ringing") || !event->incoming || !wasIdle)
        return;
    if (m_activateApplication)
        m_activateApplication();
    if (m_systemNotifier)
        m_systemNotifier->postIncomingCall(event->callerText());
}

void BridgeManager::onAppIcons(const QJsonObject &payload)
{
    const auto icons = objectList(payload, QStringLiteral("icons"));
    if (!icons || icons->isEmpty())
        return;
    QList<InstalledApp> apps = m_installedApps;
    bool changed = false;
    for (const QJsonObject &entry : *icons) {
        const auto package = string(entry, QStringLiteral("package"));
        const auto icon = string(entry, QStringLiteral("icon"));
        if (!package || !icon)
            continue;
        m_pendingAppIcons.insert(*package, *icon);
        const auto app = std::find_if(apps.begin(), apps.end(), [&](const InstalledApp &a) { return a.package == *package; });
        if (app != apps.end()) {
            app->icon = *icon;
            changed = true;
        }
    }
    if (changed)
        setInstalledApps(std::move(apps));
}

void BridgeManager::onClipboardImage(const QJsonObject &payload)
{
    if (const auto text = string(payload, QStringLiteral("image")))
        copyPhoneImage(*text);
}

// The newest of the phone's pictures goes on the clipboard, unless the desktop copied something
// else after it came; the notification follows once the display server took it.
QCoro::Task<> BridgeManager::copyPhoneImage(QString base64)
{
    QPointer<BridgeManager> self(this);
    Pasteboard &pasteboard = Pasteboard::general();
    const quint64 generation = ++m_clipboardImages;
    const qint64 changeAtArrival = pasteboard.changeCount();
    QFuture<QImage> decoding = QtConcurrent::run(&PhonePicture::fromBase64, base64, QSize());
    const QImage image = co_await decoding;
    if (!self)
        co_return;
    const qint64 change = pasteboard.changeCount();
    if (image.isNull() || generation != m_clipboardImages || (change != changeAtArrival && change != m_clipboardImageChange))
        co_return;
    if (!co_await pasteboard.setImage(image) || !self)
        co_return;
    m_lastSelfClipboardChange = m_clipboardImageChange = pasteboard.changeCount();
    if (m_systemNotifier)
        m_systemNotifier->postClipboardImageCopied();
}
