/*
 * Puts an icon with the given menu in the system tray and reports a plain click as activated().
 */
#include "app/TrayIcon.h"

#include <QIcon>
#include <QMenu>

TrayIcon::TrayIcon(QMenu *menu, QObject *parent)
    : QObject(parent)
{
    m_icon.setIcon(QIcon(QStringLiteral(":/Quorvanta/App/MenuBarMark.svg")));
    m_icon.setToolTip(QStringLiteral("Quorvanta"));
    m_icon.setContextMenu(menu);
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit activated();
    });
    // Without a tray the icon stays hidden, so isShown() is false and main() lets the last closed
    // window quit.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_icon.show();
}
