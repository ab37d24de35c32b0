#include "app/TrayIcon.h"

#include <QIcon>

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
{
    m_menu.setTitle(QStringLiteral("Quorvanta"));
    m_menu.addAction(tr("설정…"), this, &TrayIcon::settingsRequested);
    m_icon.setIcon(QIcon(QStringLiteral(":/Quorvanta/App/MenuBarMark.svg")));
    m_icon.setToolTip(QStringLiteral("Quorvanta"));
    m_icon.setContextMenu(&m_menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit activated();
    });
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_icon.show();
}
