#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class QMenu;

// The tray icon that stays while every window is closed; a click shows the main window and
// its menu is the tray menu.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(QMenu *menu, QObject *parent = nullptr);

    // False where the desktop has no system tray.
    bool isShown() const { return m_icon.isVisible(); }

signals:
    void activated();

private:
    QSystemTrayIcon m_icon;
};
