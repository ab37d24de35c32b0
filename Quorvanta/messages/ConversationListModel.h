/*
 * Declares a flat list model that keeps its own filtered copy of the bridge's conversations. QML
 * reads rows through the named roles, while C++ callers use at() and the counts. setBridge() and
 * setQuery() feed the private rebuild(), which refreshes the copy.
 */
#pragma once

#include "bridge/SmsConversation.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class BridgeManager;

// The bridge's conversations that the search text finds, in the bridge's order.
class ConversationListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The messages screen owns its lists")
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Every conversation of the bridge, found or not.
    Q_PROPERTY(int sourceCount READ sourceCount NOTIFY countChanged)

public:
    enum Role {
        // Values run on from here and stay clear of Qt's own roles, which end below Qt::UserRole.
        ThreadIdRole = Qt::UserRole + 1,
        AddressRole,
        HasNameRole,
        DisplayNameRole,
        SnippetRole,
        DateRole,
        UnreadRole,
        BadgeLabelRole,
        BadgeColorRole,
    };
    Q_ENUM(Role)

    explicit ConversationListModel(QObject *parent = nullptr);

    void setBridge(BridgeManager *bridge);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    int count() const { return int(m_rows.size()); }
    int sourceCount() const;
    // row must lie in 0 to count() - 1. The reference points into m_rows and ends with the next
    // rebuild.
    const SmsConversation &at(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void queryChanged();
    void countChanged();

private:
    void rebuild();

    // Becomes null when the bridge is destroyed, and sourceCount() then gives 0.
    QPointer<BridgeManager> m_bridge;
    QString m_query;
    QList<SmsConversation> m_rows;
};
