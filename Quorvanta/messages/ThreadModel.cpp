/*
 * Keeps the bridge's messages in the order they arrive and shows them to a view in reverse, so row
 * 0 is the last message. Each messagesChanged signal brings the whole list to setMessages, which
 * tells the views of either an insertion at row 0 or a reset. Day marks and labels are not stored:
 * data() works them out from the neighbouring message and from the labels renewed by setMessages.
 */
#include "messages/ThreadModel.h"

#include "bridge/BridgeManager.h"

#include <QDateTime>

#include <algorithm>

ThreadModel::ThreadModel(QObject *parent) : QAbstractListModel(parent) {}

void ThreadModel::setBridge(BridgeManager *bridge)
{
    // The connected lambda reads m_bridge when it runs, so a connection left on the old bridge
    // would call through the new pointer, even a null one.
    if (m_bridge)
        disconnect(m_bridge, nullptr, this, nullptr);
    m_bridge = bridge;
    if (m_bridge)
        connect(m_bridge, &BridgeManager::messagesChanged, this, [this] { setMessages(m_bridge->messages()); });
    setMessages(m_bridge ? m_bridge->messages() : QList<SmsMessage>());
}

qint64 ThreadModel::localDay(double milliseconds)
{
    // Local time through the C library: a QTimeZone made per call builds ICU calendars, which cost
    // a frame's worth of time over the rows a screen shows.
    return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::LocalTime).date().toJulianDay();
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
    // The size test must come first: std::equal reads as many new messages as are shown now, and
    // would run past the end of a shorter list.
    const bool onlyAppended = messages.size() > shown && std::equal(m_messages.cbegin(), m_messages.cend(), messages.cbegin());
    if (onlyAppended) {
        // With 3 messages shown and 5 arriving, 5 - 3 - 1 = 1, so rows 0 to 1 are inserted and the
        // old row 0 becomes row 2.
        beginInsertRows({}, 0, int(messages.size() - shown - 1));
        m_messages = messages;
        endInsertRows();
    } else if (messages != m_messages) {
        beginResetModel();
        m_messages = messages;
        endResetModel();
    } else {
        return;
    }
    emit countChanged();
}

bool ThreadModel::startsDay(int row) const
{
    const qsizetype index = messageIndex(row);
    // The first message has none before it and begins a day by definition; testing that first
    // keeps at() from being asked for position -1.
    return index == 0 || localDay(m_messages.at(index).date) != localDay(m_messages.at(index - 1).date);
}

int ThreadModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_messages.size());
}

QVariant ThreadModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SmsMessage &message = m_messages.at(messageIndex(index.row()));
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
        return startsDay(index.row());
    case DayLabelRole:
        return startsDay(index.row()) ? m_labels.daySectionLabel(when()) : QString();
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
