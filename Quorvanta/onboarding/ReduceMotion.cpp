#include "onboarding/ReduceMotion.h"

#include "ui/PortalValue.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString interfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");
} // namespace

ReduceMotion::ReduceMotion(QObject *parent)
    : QObject(parent)
{
    const QByteArray overridden = qgetenv("QUORVANTA_REDUCE_MOTION");
    if (!overridden.isEmpty()) {
        m_enabled = overridden == "1";
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    readCurrentSetting();
}

void ReduceMotion::readCurrentSetting()
{
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface,
                                                       QStringLiteral("Read"));
    call << interfaceGroup << animationsKey;
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (!reply.isError())
            setAnimationsEnabled(reply.value().variant());
        finished->deleteLater();
    });
}

void ReduceMotion::onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    if (group == interfaceGroup && key == animationsKey)
        setAnimationsEnabled(value.variant());
}

void ReduceMotion::setAnimationsEnabled(const QVariant &value)
{
    const QVariant plain = unwrappedPortalValue(value);
    const bool reduce = plain.isValid() && !plain.toBool();
    if (reduce == m_enabled)
        return;
    m_enabled = reduce;
    emit enabledChanged();
}
