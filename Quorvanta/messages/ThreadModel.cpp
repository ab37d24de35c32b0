#include "messages/ThreadModel.h"

#include "bridge/BridgeManager.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

ThreadModel::ThreadModel(QObject *parent) : QAbstractListModel(parent) {}

void ThreadModel::setBridge(BridgeManager *bridge)
{
    if (m_bridge)
        disconnect(m_bridge, nullptr, this, nullptr);
    m_bridge = bridge;
    if (m_bridge)
        connect(m_bridge, &BridgeManager::messagesChanged, this, [this] { setMessages(m_bridge->messages()); });
    setMessages(m_bridge ? m_bridge->messages() : QList<SmsMessage>());
}

qint64 ThreadModel::localDay(double milliseconds)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), QTimeZone::systemTimeZone());
    return local.date().toJulianDay();
}

QStringList ThreadModel::imageParts(const SmsMessage &message)
{
    QStringList parts;
    for (const MmsAttachment &attachment : message.attachments) {
        if (attachment.contentType.startsWith(QLatin1String("image/")))
            parts.append(attachment.partId);
    }
    return parts;
}

void ThreadModel::setMessages(const QList<SmsMessage> &messages)
{
    // Labels such as "어제" are worked out against the time of the latest change.
    m_labels = DateLabels();
    const qsizetype shown = m_messages.size();
    const bool onlyAppended = messages.size() > shown && std::equal(m_messages.cbegin(), m_messages.cend(), messages.cbegin());
    if (onlyAppended) {
        beginInsertRows({}, int(shown), int(messages.size() - 1));
        m_messages = messages;
        markDays(shown);
        endInsertRows();
    } else if (messages != m_messages) {
        beginResetModel();
        m_messages = messages;
        markDays(0);
        endResetModel();
    } else {
        return;
    }
    emit countChanged();
}

void ThreadModel::markDays(qsizetype from)
{
    m_days.resize(size_t(m_messages.size()));
    m_startsDay.resize(size_t(m_messages.size()));
    // Working out a local day is slow; messages of one day share the bounds of the last one found.
    qint64 dayStart = 0;
    qint64 dayEnd = 0;
    qint64 day = 0;
    for (qsizetype index = from; index < m_messages.size(); ++index) {
        const auto at = size_t(index);
        const auto milliseconds = qint64(m_messages.at(index).date);
        if (milliseconds < dayStart || milliseconds >= dayEnd) {
            day = localDay(double(milliseconds));
            const QDate date = QDate::fromJulianDay(day);
            dayStart = date.startOfDay().toMSecsSinceEpoch();
            dayEnd = date.addDays(1).startOfDay().toMSecsSinceEpoch();
        }
        m_days[at] = day;
        m_startsDay[at] = index == 0 || m_days[at] != m_days[at - 1];
    }
}

int ThreadModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_messages.size());
}

QVariant ThreadModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SmsMessage &message = m_messages.at(index.row());
    const auto when = [&] { return QDateTime::fromMSecsSinceEpoch(qint64(message.date)); };
    switch (role) {
    case MessageIdRole:
        return message.id;
    case BodyRole:
        return message.body;
    case DateRole:
        return message.date;
    case OutgoingRole:
        return message.outgoing;
    case LocalRole:
        return message.isLocal();
    case ImagePartsRole:
        return imageParts(message);
    case StartsDayRole:
        return bool(m_startsDay[size_t(index.row())]);
    case DayLabelRole:
        return m_startsDay[size_t(index.row())] ? m_labels.daySectionLabel(when()) : QString();
    case TimeLabelRole:
        return m_labels.timeLabel(when());
    default:
        return {};
    }
}

QHash<int, QByteArray> ThreadModel::roleNames() const
{
    return {{MessageIdRole, "messageId"}, {BodyRole, "body"},           {DateRole, "date"},
            {OutgoingRole, "outgoing"},   {LocalRole, "local"},         {ImagePartsRole, "imageParts"},
            {StartsDayRole, "startsDay"}, {DayLabelRole, "dayLabel"},   {TimeLabelRole, "timeLabel"}};
}
