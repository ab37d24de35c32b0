#pragma once

#include "bridge/SmsMessage.h"
#include "ui/DateLabels.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class BridgeManager;

// The open thread's messages as the bubbles show them, newest first, each marked when it begins a
// new day. The view lays them out from the bottom: opening a long thread makes only the newest
// bubbles, not the oldest ones first and the newest after a move to the end. Messages added at the
// end (a local message after a send) are inserted, not reloaded, so the view keeps its place.
class ThreadModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The messages screen owns its lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        MessageIdRole = Qt::UserRole + 1,
        BodyRole,
        DateRole,
        OutgoingRole,
        LocalRole,
        ImagePartsRole,
        StartsDayRole,
        DayLabelRole,
        TimeLabelRole,
    };
    Q_ENUM(Role)

    explicit ThreadModel(QObject *parent = nullptr);

    void setBridge(BridgeManager *bridge);
    // Replaces the rows with these messages; rows already shown stay when only new ones follow.
    void setMessages(const QList<SmsMessage> &messages);
    int count() const { return int(m_messages.size()); }
    // Whether the row's message is the first of its day in date order. Worked out when asked: a
    // view asks for the rows it shows, so a long thread costs nothing more.
    bool startsDay(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Whole days since 1970 of a date in milliseconds, in the local time zone.
    static qint64 localDay(double milliseconds);
    // The part ids of the attachments shown as pictures, in order.
    static QStringList imageParts(const SmsMessage &message);

signals:
    void countChanged();

private:
    // The position in date order of the message a row shows.
    qsizetype messageIndex(int row) const { return m_messages.size() - 1 - row; }

    QPointer<BridgeManager> m_bridge;
    QList<SmsMessage> m_messages;
    DateLabels m_labels;
};
