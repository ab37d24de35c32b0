/*
 * Reduces the portal's color-scheme value to one dark flag and signals only when that flag flips.
 */
#include "ui/DesktopColorScheme.h"

#include "platform/PortalSetting.h"

namespace {
constexpr uint preferDark = 1;
} // namespace

DesktopColorScheme::DesktopColorScheme(QObject *parent)
    : QObject(parent)
{
    auto *setting = new PortalSetting(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), this);
    connect(setting, &PortalSetting::valueChanged, this, &DesktopColorScheme::setScheme);
}

void DesktopColorScheme::setScheme(const QVariant &value)
{
    // Every other value counts as light, including one that toUInt() cannot convert and returns as
    // 0.
    const bool dark = value.toUInt() == preferDark;
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}
