#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>

// The tray icon that stays while every window is closed; a click shows the main window.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(QObject *parent = nullptr);

    // False where the desktop has no system tray.
    bool isShown() const { return m_icon.isVisible(); }

signals:
    void activated();
    void settingsRequested();

private:
    QMenu m_menu;
    QSystemTrayIcon m_icon;
};
