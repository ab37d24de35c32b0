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

    Q_INVOKABLE void openExtensionSettings() const;
    Q_INVOKABLE void openSoundSettings() const;
};
