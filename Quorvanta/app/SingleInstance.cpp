/*
 * Uses ownership of a session bus name as the single-instance lock. claim() takes the name and
 * exports this object, activateRunningInstance() calls Activate on the process that holds it, and
 * release() undoes the claim. Activate only emits a signal, so showing a window is left to whoever
 * listens.
 */
#include "app/SingleInstance.h"

#include "platform/actions/ShortcutActions.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {

const QString applicationPath = QStringLiteral("/dev/bremmarod/quorvanta");

} // namespace

SingleInstance::SingleInstance(QDBusConnection bus, QObject *parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

bool SingleInstance::claim()
{
    if (!m_bus.isConnected())
        return true;
    const QString service = QString::fromLatin1(ShortcutBus::service);
    // With DontQueueService a name already taken fails at once, instead of leaving this process in
    // line to inherit it.
    const auto reply = m_bus.interface()->registerService(service, QDBusConnectionInterface::DontQueueService,
                                                          QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered)
        return false;
    m_bus.registerObject(applicationPath, this, QDBusConnection::ExportScriptableSlots);
    return true;
}

bool SingleInstance::activateRunningInstance()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(ShortcutBus::service), applicationPath,
                                                             QStringLiteral("dev.bremmarod.quorvanta.Application"),
                                                             QStringLiteral("Activate"));
    // Blocks for up to five seconds; an error reply or a timeout both give false.
    return m_bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

void SingleInstance::release()
{
    if (!m_bus.isConnected())
        return;
    m_bus.unregisterObject(applicationPath);
    m_bus.unregisterService(QString::fromLatin1(ShortcutBus::service));
}

void SingleInstance::Activate()
{
    emit activationRequested();
}
