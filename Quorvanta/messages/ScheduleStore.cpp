/*
 * Holds the queue of scheduled messages as a list model, keeps it on disk and sends what is due.
 * Changes go through setPending(), which tells the views, and save(), which writes the file. New,
 * retried or due messages and a new connection all call requestPass(); it leads to sendDue(),
 * which sends due messages one by one through sendOne() and then sets an alarm for the next. No
 * pass runs before start().
 */
#include "messages/ScheduleStore.h"

#include "messages/ScheduleSender.h"
#include "platform/Log.h"

#include <QJSEngine>
#include <QTimer>

#include <algorithm>

namespace {

// The store handed to QML is made elsewhere and only pointed at here; the destructor clears the
// pointer so that it cannot dangle.
ScheduleStore *&qmlInstance()
{
    static ScheduleStore *store = nullptr;
    return store;
}

QString statusName(ScheduledMessage::Status status)
{
    switch (status) {
    case ScheduledMessage::Status::pending:
        return QStringLiteral("pending");
    case ScheduledMessage::Status::sending:
        return QStringLiteral("sending");
    case ScheduledMessage::Status::failed:
        return QStringLiteral("failed");
    }
    return {};
}

// Stable, so equal fire dates keep the order in which they were added.
void sortByFireDate(QList<ScheduledMessage> &messages)
{
    std::stable_sort(messages.begin(), messages.end(), [](const ScheduledMessage &a, const ScheduledMessage &b) {
        return a.fireDate < b.fireDate;
    });
}

} // namespace

ScheduleStore::ScheduleStore(ScheduleFile file, ScheduleClock &clock, QObject *parent)
    : QAbstractListModel(parent)
    , m_file(std::move(file))
    , m_clock(clock)
{
}

ScheduleStore::~ScheduleStore()
{
    if (qmlInstance() == this)
        qmlInstance() = nullptr;
}

void ScheduleStore::setQmlInstance(ScheduleStore *store)
{
    qmlInstance() = store;
}

ScheduleStore *ScheduleStore::create(QQmlEngine *, QJSEngine *)
{
    ScheduleStore *store = qmlInstance();
    // The engine must not delete a store it did not make. Null is returned when no instance has
    // been set.
    if (store)
        QJSEngine::setObjectOwnership(store, QJSEngine::CppOwnership);
    return store;
}

void ScheduleStore::load()
{
    auto loaded = m_file.load();
    if (!loaded) {
        // Nothing is saved over a file that could not be moved aside.
        m_saveAllowed = !loaded.error().keptAs.isEmpty();
        m_loadProblem = m_saveAllowed
                            ? tr("저장된 예약 메시지를 읽지 못해 따로 보관했어요: %1").arg(loaded.error().keptAs)
                            : tr("저장된 예약 메시지를 읽지 못했어요. 새 예약은 저장되지 않아요: %1").arg(m_file.path());
        emit loadProblemChanged();
        return;
    }
    bool interrupted = false;
    for (ScheduledMessage &message : *loaded) {
        // A message stored as sending was cut off by the end of the last run. Whether the phone
        // sent it is unknown, so it becomes failed and goes out again only if retried.
        if (message.status != ScheduledMessage::Status::sending)
            continue;
        message.status = ScheduledMessage::Status::failed;
        message.failure = ScheduledMessage::Failure::interrupted;
        interrupted = true;
    }
    sortByFireDate(*loaded);
    setPending(std::move(*loaded));
    if (interrupted)
        save();
}

bool ScheduleStore::add(QList<ScheduledMessage> messages)
{
    QList<ScheduledMessage> queued = m_pending + std::move(messages);
    sortByFireDate(queued);
    // Written before it is shown: if saving fails, the queue in memory stays as it was and the
    // caller gets false.
    if (!save(queued))
        return false;
    setPending(std::move(queued));
    requestPass();
    return true;
}

void ScheduleStore::remove(const QUuid &id)
{
    QList<ScheduledMessage> messages = m_pending;
    messages.removeIf([&](const ScheduledMessage &message) { return message.id == id; });
    setPending(std::move(messages));
    save();
}

void ScheduleStore::retry(const QUuid &id)
{
    const qsizetype index = indexOf(id);
    // Only a failed message can be retried. One that is being sent stays untouched, or it could go
    // out twice.
    if (index < 0 || m_pending.at(index).status != ScheduledMessage::Status::failed)
        return;
    QList<ScheduledMessage> messages = m_pending;
    messages[index].status = ScheduledMessage::Status::pending;
    messages[index].failure = ScheduledMessage::Failure::none;
    setPending(std::move(messages));
    save();
    requestPass();
}

void ScheduleStore::setSender(ScheduleSender *sender)
{
    if (m_sender)
        disconnect(m_sender, nullptr, this, nullptr);
    m_sender = sender;
    if (sender)
        connect(sender, &ScheduleSender::connectedChanged, this, [this] {
            // The signal also comes on disconnecting, when there is nothing to start.
            if (m_sender && m_sender->isConnected())
                requestPass();
        });
}

void ScheduleStore::start()
{
    if (std::exchange(m_started, true))
        return;
    requestPass();
}

QCoro::Task<> ScheduleStore::sendDue()
{
    // Passes never overlap: a wish for one during a pass makes the pass look again at its end.
    if (m_passRunning) {
        m_passWanted = true;
        co_return;
    }
    QPointer<ScheduleStore> self(this);
    m_passRunning = true;
    bool saving = true;
    do {
        // Cleared before the queue is looked at, so a request that arrives during the sends below
        // is still seen by the loop condition.
        m_passWanted = false;
        if (!m_sender || !m_sender->isConnected())
            break;
        const QDateTime now = m_clock.now();
        // Ids are collected, not rows: messages can be added or removed during each wait, which
        // shifts the rows.
        QList<QUuid> due;
        for (const ScheduledMessage &message : std::as_const(m_pending))
            if (isDue(message, now))
                due.append(message.id);
        for (const QUuid &id : std::as_const(due)) {
            if (!m_sender || !m_sender->isConnected())
                break;
            saving = co_await sendOne(id, now);
            // The store may have been destroyed during the send; no member may be touched then,
            // not even m_passRunning.
            if (!self)
                co_return;
            // False means the mark could not be written. The other messages would need the same
            // file, so the pass ends and wakeAtNextDue() arranges the next try.
            if (!saving)
                break;
        }
    } while (m_passWanted && saving);
    // Reached by every way out except destruction. Left set, it would turn each later pass into a
    // mere wish.
    m_passRunning = false;
    wakeAtNextDue();
}

// At most once: the message is marked as being sent, on disk, before the phone is asked, and
// only a confirmed send takes it out. A crash or an unconfirmed send leaves it failed, never
// waiting again.
QCoro::Task<bool> ScheduleStore::sendOne(QUuid id, QDateTime now)
{
    QPointer<ScheduleStore> self(this);
    qsizetype index = indexOf(id);
    // Cancelled, sent or put off since the pass began.
    if (index < 0 || !isDue(m_pending.at(index), now))
        co_return true;
    QList<ScheduledMessage> marked = m_pending;
    marked[index].status = ScheduledMessage::Status::sending;
    setPending(marked);
    if (!save()) {
        // Without the mark on disk nothing is sent, so the message goes back to waiting.
        marked[index].status = ScheduledMessage::Status::pending;
        setPending(std::move(marked));
        co_return false;
    }
    // A copy, since m_pending can be replaced while the phone is answering.
    const ScheduledMessage message = m_pending.at(index);
    const bool sent = co_await m_sender->sendSms(message.address, message.body);
    if (!self)
        co_return true;
    qCInfo(Log::app()) << "Scheduled message" << id << (sent ? "sent" : "not confirmed by the phone");
    // The row is looked up again, as the queue may have changed during the wait. A message removed
    // meanwhile needs no result.
    index = indexOf(id);
    if (index < 0)
        co_return true;
    QList<ScheduledMessage> messages = m_pending;
    if (sent) {
        messages.removeAt(index);
    } else {
        messages[index].status = ScheduledMessage::Status::failed;
        messages[index].failure = ScheduledMessage::Failure::notConfirmed;
    }
    setPending(std::move(messages));
    // If this save fails, the file still says sending, and the next load turns that into failed
    // instead of sending again.
    save();
    co_return true;
}

bool ScheduleStore::isDue(const ScheduledMessage &message, const QDateTime &now) const
{
    return message.status == ScheduledMessage::Status::pending && message.fireDate <= now;
}

void ScheduleStore::requestPass()
{
    if (!m_started)
        return;
    // Runs from the event loop, after the caller has finished its own changes. With this as
    // context, the timer does nothing once the store is gone.
    QTimer::singleShot(0, this, [this] { sendDue(); });
}

// A message that fell due while the pass was sending gets a pass of its own at once; while the
// queue cannot be written, the runner looks again a minute later.
void ScheduleStore::wakeAtNextDue()
{
    // Replacing the context object cancels the alarm set before, so at most one is outstanding.
    m_wake = std::make_unique<QObject>();
    std::optional<QDateTime> next;
    for (const ScheduledMessage &message : std::as_const(m_pending))
        if (message.status == ScheduledMessage::Status::pending && (!next || message.fireDate < *next))
            next = message.fireDate;
    if (!next)
        return;
    const QDateTime now = m_clock.now();
    // Say it is 10:00. A message for 10:05 sets an alarm for 10:05. One for 9:59 is overdue: after
    // a failed save it waits until 10:01, otherwise it gets a pass at once if the phone is
    // connected. Without a connection nothing is set, because connecting asks for a pass.
    if (*next > now)
        m_clock.wakeAt(*next, m_wake.get(), [this] { requestPass(); });
    else if (!m_saveProblem.isEmpty())
        m_clock.wakeAt(now.addSecs(60), m_wake.get(), [this] { requestPass(); });
    else if (m_sender && m_sender->isConnected())
        requestPass();
}

QString ScheduleStore::schedule(const QString &address, const QString &name, const QString &body,
                                const QDateTime &fireDate)
{
    ScheduledMessage message =
        ScheduledMessage::make(address, name.isEmpty() ? std::nullopt : std::optional(name), body, fireDate);
    const QString id = message.id.toString(QUuid::WithoutBraces);
    // The returned id is the text that remove() and retry() accept; an empty string means the
    // message was not queued.
    return add(std::move(message)) ? id : QString();
}

void ScheduleStore::remove(const QString &id)
{
    // Text that is no UUID parses to the null id.
    remove(QUuid::fromString(id));
}

void ScheduleStore::retry(const QString &id)
{
    retry(QUuid::fromString(id));
}

void ScheduleStore::setPending(QList<ScheduledMessage> messages)
{
    // A reset makes views rebuild all their rows, so an equal list causes none.
    if (messages == m_pending)
        return;
    beginResetModel();
    m_pending = std::move(messages);
    endResetModel();
    emit pendingChanged();
}

bool ScheduleStore::save()
{
    return save(m_pending);
}

bool ScheduleStore::save(const QList<ScheduledMessage> &messages)
{
    if (!m_saveAllowed)
        return false;
    const bool saved = m_file.save(messages);
    // A successful save clears the problem, which also ends the one-minute retries in
    // wakeAtNextDue().
    setSaveProblem(saved ? QString() : tr("예약 메시지를 저장할 수 없어 보내지 못하고 있어요: %1").arg(m_file.path()));
    return saved;
}

void ScheduleStore::setSaveProblem(const QString &problem)
{
    if (problem == m_saveProblem)
        return;
    m_saveProblem = problem;
    emit saveProblemChanged();
}

qsizetype ScheduleStore::indexOf(const QUuid &id) const
{
    const auto found = std::find_if(m_pending.cbegin(), m_pending.cend(),
                                    [&](const ScheduledMessage &message) { return message.id == id; });
    return found == m_pending.cend() ? -1 : found - m_pending.cbegin();
}

int ScheduleStore::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_pending.size());
}

QVariant ScheduleStore::data(const QModelIndex &index, int role) const
{
    // Refuses an index that is invalid, out of range or from another model before the row is used.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ScheduledMessage &message = m_pending.at(index.row());
    switch (role) {
    case IdRole:
        return message.id.toString(QUuid::WithoutBraces);
    case AddressRole:
        return message.address;
    case NameRole:
        return message.name.value_or(QString());
    case DisplayNameRole:
    case Qt::DisplayRole:
        return message.displayName();
    case BodyRole:
        return message.body;
    case FireDateRole:
        return message.fireDate;
    case StatusRole:
        return statusName(message.status);
    case FailureTextRole:
        return message.failureText();
    default:
        return {};
    }
}

QHash<int, QByteArray> ScheduleStore::roleNames() const
{
    // QML delegates read the fields by these names. The id is "messageId" because "id" is reserved
    // in QML.
    return {{IdRole, "messageId"},     {AddressRole, "address"}, {NameRole, "name"},
            {DisplayNameRole, "displayName"}, {BodyRole, "body"}, {FireDateRole, "fireDate"},
            {StatusRole, "status"},   {FailureTextRole, "failureText"}};
}
