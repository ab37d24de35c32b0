/*
 * Reports one portal setting through valueChanged, from two sources: an asynchronous read at
 * construction and the portal's change signal. Both pass through unwrapped, so listeners get the
 * same form of value. The first report comes from the event loop, which leaves the creator time to
 * connect.
 */
#include "platform/PortalSetting.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
} // namespace

PortalSetting::PortalSetting(const QString &group, const QString &key, QObject *parent)
    : QObject(parent)
    , m_group(group)
    , m_key(key)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Subscribing before the read means that a change made in between is not missed.
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    readCurrentValue();
}

QVariant PortalSetting::unwrapped(QVariant value)
{
    // Read delivers a variant inside a variant, so the layers are taken off until none is left.
    while (value.canConvert<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // An inner variant that Qt left undecoded arrives as a QDBusArgument and has to be read out.
    if (value.canConvert<QDBusArgument>()) {
        QDBusVariant inner;
        value.value<QDBusArgument>() >> inner;
        value = inner.variant();
    }
    return value;
}

void PortalSetting::readCurrentValue()
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("Read"));
    call << m_group << m_key;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    // The watcher is a child of this object, which is also the context of the connection, so no
    // reply is handled after its destruction.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        // An error, for example when no portal runs, leaves listeners with whatever they assumed
        // before.
        if (!reply.isError())
            emit valueChanged(unwrapped(reply.value().variant()));
        finished->deleteLater();
    });
}

void PortalSetting::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    // The portal sends this signal for its other settings too.
    if (group == m_group && key == m_key)
        emit valueChanged(unwrapped(value.variant()));
}
