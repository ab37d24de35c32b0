#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The desktop settings pages the tutorials point at, and the login name they show. The
// settings program is whichever of the known ones is installed, started with a fixed argument
// list (no shell); without one nothing happens, as the lessons go on either way.
class SettingsShortcuts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SettingsShortcuts(QObject *parent = nullptr);

    struct Command
    {
        QString program;
        QStringList arguments;
        bool operator==(const Command &) const = default;
    };
    using Candidates = QList<Command>;

    static const Candidates cameraSettings;
    static const Candidates soundSettings;
    // The first candidate whose program is found in these folders (the PATH by default).
    static std::optional<Command> firstInstalled(const Candidates &candidates, const QStringList &folders = {});

    Q_INVOKABLE void openExtensionSettings() const;
    Q_INVOKABLE void openSoundSettings() const;
    // The account's short login name.
    Q_INVOKABLE static QString loginName();

private:
    static void start(const Candidates &candidates);
};
