/*
 * Sends notifications to the desktop's notification server and translates between its numeric ids
 * and the application's identifiers. show() fills a queue that showQueued() empties one call at a
 * time, recording each id the server returns in m_serverIds. The server's signals are looked up in
 * that table the other way round, and those with an unknown id are dropped, since they may concern
 * other programs. Entries leave the table when the server reports the notification closed.
 */
#include "platform/notifier/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QPointer>

#include <qcoro/qcorodbuspendingcall.h>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

// Every call waits this long for the server: one that hangs must not hold the queue or a
// settings check for D-Bus's own 25 s.
constexpr int serverTimeoutMs = 5000;

QDBusMessage methodCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, interface, method);
}

QDBusMessage notifyCall(const DesktopNotification &notification, uint replacesId)
{
    QDBusMessage call = methodCall(QStringLiteral("Notify"));
    // The order and types follow the Notify method's signature. A replaced id of 0 asks for a new
    // notification, and the final -1 leaves the display time to the server.
    call << QStringLiteral("Quorvanta") << replacesId << QStringLiteral("dev.bremmarod.quorvanta")
         << notification.summary << notification.body << notification.actions << notification.hints << -1;
    return call;
}

} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
    // These connections find the slots by their text signatures, so a change to a slot's name or
    // parameter types must be repeated here.
    m_bus.connect(service, path, interface, QStringLiteral("ActivationToken"), this,
                  SLOT(onActivationToken(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationReplied"), this,
                  SLOT(onNotificationReplied(uint, QString)));
    m_bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onNotificationClosed(uint, uint)));
}

void DesktopNotifications::show(DesktopNotification notification)
{
    m_queue.enqueue(std::move(notification));
    // A loop that is already running picks up the new entry itself, as it looks at the queue again
    // after each answer.
    if (!m_showing)
        showQueued();
}

QCoro::Task<> DesktopNotifications::showQueued()
{
    // This object can be destroyed while the coroutine waits; the guard is checked before any
    // member is used again.
    QPointer<DesktopNotifications> self(this);
    m_showing = true;
    while (!m_queue.isEmpty()) {
        const DesktopNotification notification = m_queue.dequeue();
        // The id is looked up only now, after the previous answer was stored. If "phone:a" went
        // out first with 0 and was answered with 7, the next "phone:a" goes out with 7 and
        // replaces it.
        const QDBusPendingCall pending =
            m_bus.asyncCall(notifyCall(notification, m_serverIds.value(notification.identifier, 0u)), serverTimeoutMs);
        const QDBusReply<uint> reply = co_await pending;
        if (!self)
            co_return;
        // After an error or timeout the earlier id is kept and the loop goes on with the next
        // entry.
        if (reply.isValid())
            m_serverIds.insert(notification.identifier, reply.value());
    }
    m_showing = false;
}

// Passes by the queue and does not record the id, so later signals about this notification are
// ignored.
QCoro::Task<bool> DesktopNotifications::showOnce(DesktopNotification notification)
{
    const QDBusPendingCall pending = m_bus.asyncCall(notifyCall(notification, 0), serverTimeoutMs);
    const QDBusReply<uint> reply = co_await pending;
    co_return reply.isValid();
}

QCoro::Task<QStringList> DesktopNotifications::capabilities()
{
    const QDBusPendingCall pending = m_bus.asyncCall(methodCall(QStringLiteral("GetCapabilities")), serverTimeoutMs);
    const QDBusReply<QStringList> reply = co_await pending;
    // A failed call looks the same as a server that offers nothing.
    co_return reply.isValid() ? reply.value() : QStringList();
}

QCoro::Task<bool> DesktopNotifications::serverAnswers()
{
    const QDBusPendingCall pending = m_bus.asyncCall(methodCall(QStringLiteral("GetServerInformation")), serverTimeoutMs);
    // Only the kind of message matters here, so the strings in the answer are not unpacked.
    const QDBusMessage reply = co_await pending;
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

QString DesktopNotifications::identifierOf(uint id) const
{
    // Searches by value and gives an empty string for an unknown id, which the slots take as not
    // ours.
    return m_serverIds.key(id);
}

// Comes just before the action: Wayland lets the window the action raises take the focus with it.
// Qt reads the token from the environment when a window asks to be activated.
void DesktopNotifications::onActivationToken(uint id, const QString &token)
{
    if (!identifierOf(id).isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
}

void DesktopNotifications::onActionInvoked(uint id, const QString &action)
{
    const QString identifier = identifierOf(id);
    if (!identifier.isEmpty())
        emit actionInvoked(identifier, action);
}

void DesktopNotifications::onNotificationReplied(uint id, const QString &text)
{
    const QString identifier = identifierOf(id);
    if (!identifier.isEmpty())
        emit replied(identifier, text);
}

void DesktopNotifications::onNotificationClosed(uint id, uint)
{
    const QString identifier = identifierOf(id);
    if (identifier.isEmpty())
        return;
    // The id goes before the signal, so a handler that shows the same identifier again gets a new
    // notification, not a replacement of the closed one.
    m_serverIds.remove(identifier);
    emit closed(identifier);
}
