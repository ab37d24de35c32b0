/*
 * Controls a mocked notification server over D-Bus, so that a test can read what was sent to it
 * and play the user's part. The mock offers its control interface on the same object as the
 * notification service, and mock() sends the commands there. notifyCalls() reads back the recorded
 * Notify calls, while invokeAction(), activationToken() and reply() make the server emit signals
 * for an id, which lastId() can supply. Records pile up until clearCalls(), so clear them before
 * counting anew.
 */
#include "NotificationServer.h"

#include "support/TestEnvironment.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// The connection has a name of its own, which keeps it apart from the session bus connection that
// Qt shares within the process.
QDBusConnection fixtureBus()
{
    return QDBusConnection::connectToBus(TestEnvironment::fixtureValue(QStringLiteral("notification-server"),
                                                                       QStringLiteral("address")),
                                         QStringLiteral("notification-server-test"));
}

} // namespace

// next_id is the id for the coming notification: once Notify has answered 5 it holds 6, and LastId
// returns 5.
NotificationServer::NotificationServer()
    : m_bus(fixtureBus())
{
    // The recorded calls do not hold Notify's answers; this tells the id the server gave last.
    mock(QStringLiteral("AddMethod"), {service, QStringLiteral("LastId"), QString(), QStringLiteral("u"),
                                       QStringLiteral("ret = self.next_id - 1")});
}

uint NotificationServer::lastId()
{
    const QDBusMessage reply = m_bus.call(QDBusMessage::createMethodCall(service, path, service, QStringLiteral("LastId")));
    return reply.arguments().value(0).toUInt();
}

// The names become Python source: "body" and "actions" give ret = ['body', 'actions']. A name must
// therefore hold no single quote or backslash.
void NotificationServer::setCapabilities(const QStringList &capabilities)
{
    const QString list = QStringLiteral("['") + capabilities.join(QStringLiteral("', '")) + QStringLiteral("']");
    mock(QStringLiteral("AddMethod"),
         {service, QStringLiteral("GetCapabilities"), QString(), QStringLiteral("as"), QStringLiteral("ret = ") + list});
}

// The call blocks until the mock has replied, so a change is in force before the test goes on.
void NotificationServer::mock(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Mock"), method);
    call.setArguments(arguments);
    m_bus.call(call);
}

void NotificationServer::clearCalls()
{
    mock(QStringLiteral("ClearCalls"), {});
}

QList<NotificationServer::NotifyCall> NotificationServer::notifyCalls()
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Mock"),
                                                       QStringLiteral("GetMethodCalls"));
    call.setArguments({QStringLiteral("Notify")});
    const QDBusMessage reply = m_bus.call(call);
    QList<NotifyCall> calls;
    if (reply.arguments().isEmpty())
        return calls;
    const QDBusArgument records = reply.arguments().first().value<QDBusArgument>();
    records.beginArray();
    while (!records.atEnd()) {
        quint64 timestamp = 0;
        QVariantList arguments;
        records.beginStructure();
        // The timestamp is read only to get to the arguments behind it, as the fields must be
        // taken in order.
        records >> timestamp >> arguments;
        records.endStructure();
        NotifyCall notify;
        // The indexes follow the argument order of Notify; 0 is the application name and 2 the
        // icon, which are left out here.
        notify.replacesId = arguments.value(1).toUInt();
        notify.summary = arguments.value(3).toString();
        notify.body = arguments.value(4).toString();
        notify.actions = arguments.value(5).toStringList();
        // The map inside the variant arrives still packed as a QDBusArgument, so toMap() would not
        // unpack it.
        notify.hints = qdbus_cast<QVariantMap>(arguments.value(6).value<QDBusArgument>());
        calls.append(notify);
    }
    records.endArray();
    return calls;
}

// Asks again until there are at least count calls or 5 seconds have passed. qWaitFor handles
// events in between, so code under test in this process can still send. The result may hold fewer
// or more calls than count.
QList<NotificationServer::NotifyCall> NotificationServer::waitForNotifyCalls(int count)
{
    QList<NotifyCall> calls;
    const bool arrived = QTest::qWaitFor([&] {
        calls = notifyCalls();
        return calls.size() >= count;
    }, 5000);
    Q_UNUSED(arrived) // the caller compares the calls it got
    return calls;
}

void NotificationServer::invokeAction(uint id, const QString &action)
{
    // The inner list is one argument, the values of the signal; fromValue keeps the id unsigned to
    // match the "u" in "us".
    mock(QStringLiteral("EmitSignal"), {QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"),
                                        QStringLiteral("us"),
                                        QVariantList{QVariant::fromValue(id), action}});
}

// Call this before invokeAction() for the same id, since a client expects the token ahead of the
// action.
void NotificationServer::activationToken(uint id, const QString &token)
{
    mock(QStringLiteral("EmitSignal"), {QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActivationToken"),
                                        QStringLiteral("us"), QVariantList{QVariant::fromValue(id), token}});
}

void NotificationServer::reply(uint id, const QString &text)
{
    mock(QStringLiteral("EmitSignal"), {QStringLiteral("org.freedesktop.Notifications"),
                                        QStringLiteral("NotificationReplied"), QStringLiteral("us"),
                                        QVariantList{QVariant::fromValue(id), text}});
}
