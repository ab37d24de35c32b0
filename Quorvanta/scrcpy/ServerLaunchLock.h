#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <qcoro/qcorotask.h>

// One server start at a time per phone. The server deletes its jar as soon as it starts,
// so a second push to the same path at that moment would lose the other session's jar.
// Held from the push until the session's first connection arrives or its start ends.
class ServerLaunchLock : public QObject
{
    Q_OBJECT

public:
    static ServerLaunchLock &shared();

    QCoro::Task<> acquire(QString serial);
    void release(const QString &serial);
    bool isHeld(const QString &serial) const { return m_held.contains(serial); }

Q_SIGNALS:
    void released(const QString &serial);

private:
    QSet<QString> m_held;
};
