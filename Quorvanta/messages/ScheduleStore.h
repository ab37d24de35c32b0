#pragma once

#include "messages/ScheduleClock.h"
#include "messages/ScheduleFile.h"
#include "messages/ScheduledMessage.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <memory>

class QJSEngine;
class QQmlEngine;
class ScheduleSender;

// The queue of scheduled SMS, in ascending fire date (equal dates in the order they were added),
// kept in a file across launches, and the runner that sends each one once when it is due while
// the phone is connected. One per process; main thread only. As a list, one row per message.
class ScheduleStore : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScheduleStore)
    QML_SINGLETON
    Q_PROPERTY(int count READ rowCount NOTIFY pendingChanged)
    // Why the stored queue could not be read at launch, for the user; empty when it could.
    Q_PROPERTY(QString loadProblem READ loadProblem NOTIFY loadProblemChanged)
    // Why nothing is sent: the queue could not be written at the last try; empty when it could.
    Q_PROPERTY(QString saveProblem READ saveProblem NOTIFY saveProblemChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        AddressRole,
        NameRole,         // empty when the message has no name
        DisplayNameRole,
        BodyRole,
        FireDateRole,
        StatusRole,       // "pending", "sending" or "failed"
        FailureTextRole,  // empty unless failed
    };

    explicit ScheduleStore(ScheduleFile file, ScheduleClock &clock = ScheduleClock::system(), QObject *parent = nullptr);
    ~ScheduleStore() override;

    // The instance QML sees; set before the engine loads.
    static void setQmlInstance(ScheduleStore *store);
    static ScheduleStore *create(QQmlEngine *, QJSEngine *);

    const QList<ScheduledMessage> &pending() const { return m_pending; }
    QString loadProblem() const { return m_loadProblem; }
    QString saveProblem() const { return m_saveProblem; }

    // Reads the stored queue; once, at launch. A message that was being sent when the
    // application ended comes back as failed, not as waiting.
    void load();
    // Queues the messages and saves; false, and none of them queued, when the queue cannot be saved.
    bool add(QList<ScheduledMessage> messages);
    bool add(ScheduledMessage message) { return add(QList{std::move(message)}); }
    // Takes every message with this id out of the queue and saves.
    void remove(const QUuid &id);
    // Puts a failed message back in the queue, to be sent when due (the user asked for it).
    void retry(const QUuid &id);

    // The link the runner sends through; the store does not own it.
    void setSender(ScheduleSender *sender);
    // Starts the runner once: a pass now, then whenever a message falls due, the phone
    // connects or a message is queued.
    void start();
    // One runner pass: each due message, one at a time, oldest first.
    QCoro::Task<> sendDue();

    // For the screens. The id of the new message, empty when it could not be queued; an empty
    // name means none.
    Q_INVOKABLE QString schedule(const QString &address, const QString &name, const QString &body,
                                 const QDateTime &fireDate);
    Q_INVOKABLE void remove(const QString &id);
    Q_INVOKABLE void retry(const QString &id);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void pendingChanged();
    void loadProblemChanged();
    void saveProblemChanged();

private:
    void setPending(QList<ScheduledMessage> messages);
    bool save();
    bool save(const QList<ScheduledMessage> &messages);
    void setSaveProblem(const QString &problem);
    qsizetype indexOf(const QUuid &id) const;
    bool isDue(const ScheduledMessage &message, const QDateTime &now) const;
    // False when the message could not be marked on disk: nothing can be sent then.
    QCoro::Task<bool> sendOne(QUuid id, QDateTime now);
    void requestPass();
    void wakeAtNextDue();

    ScheduleFile m_file;
    ScheduleClock &m_clock;
    QList<ScheduledMessage> m_pending;
    QString m_loadProblem;
    QString m_saveProblem;
    bool m_saveAllowed = true;
    QPointer<ScheduleSender> m_sender;
    bool m_started = false;
    bool m_passRunning = false;
    bool m_passWanted = false;
    std::unique_ptr<QObject> m_wake;  // the pending wake-up; replaced to cancel it
};
