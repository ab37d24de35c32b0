/*
 * Settles the reduced-motion flag from an environment override or the desktop's setting.
 */
#include "onboarding/ReduceMotion.h"

#include "platform/PortalSetting.h"

ReduceMotion::ReduceMotion(QObject *parent)
    : QObject(parent)
{
    const QByteArray overridden = qgetenv("QUORVANTA_REDUCE_MOTION");
    if (!overridden.isEmpty()) {
        // Any non-empty value other than "1" means off, and the portal is then not followed.
        m_enabled = overridden == "1";
        return;
    }
    auto *setting = new PortalSetting(QStringLiteral("org.gnome.desktop.interface"),
                                      QStringLiteral("enable-animations"), this);
    connect(setting, &PortalSetting::valueChanged, this, &ReduceMotion::setAnimationsEnabled);
}

void ReduceMotion::setAnimationsEnabled(const QVariant &value)
{
    // An invalid value counts as animations on, so motion is not reduced.
    const bool reduce = value.isValid() && !value.toBool();
    if (reduce == m_enabled)
        return;
    m_enabled = reduce;
    emit enabledChanged();
}
