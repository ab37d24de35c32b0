#pragma once

#include <QDBusConnection>
#include <QObject>

// One running application per session: the first launch owns the bus name and answers
// Activate; a later launch asks the owner to show itself and ends.
class SingleInstance : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "dev.bremmarod.quorvanta.Application")

public:
    explicit SingleInstance(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    // True when this process now owns the name, or when there is no session bus to share.
    bool claim();
    // Asks the owner to show its main window; false when nobody answers.
    bool activateRunningInstance();
    // Gives the name up so that a new process of ours can claim it (language relaunch).
    void release();

public slots:
    Q_SCRIPTABLE void Activate();

signals:
    void activationRequested();

private:
    QDBusConnection m_bus;
};
