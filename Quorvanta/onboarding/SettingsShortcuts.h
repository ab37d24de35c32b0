#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the lessons reach outside the app: the desktop's settings pages they point at.
class SettingsShortcuts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SettingsShortcuts(QObject *parent = nullptr);

    // Each is empty once the page opened; else what to tell the user.
    Q_INVOKABLE QString openExtensionSettings() const;
    Q_INVOKABLE QString openSoundSettings() const;
};
