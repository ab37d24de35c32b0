/*
 * Filters the bridge's conversations by the search text and serves them to the view as rows. A new
 * bridge, a change of its conversations or a new query all lead to rebuild(), which replaces the
 * whole row list and then emits countChanged. The row texts come from ConversationText, the same
 * helpers the search uses, so a match is made on what the row shows.
 */
#include "messages/ConversationListModel.h"

#include "bridge/BridgeManager.h"
#include "messages/ConversationText.h"
#include "ui/TextHelpers.h"

ConversationListModel::ConversationListModel(QObject *parent) : QAbstractListModel(parent) {}

void ConversationListModel::setBridge(BridgeManager *bridge)
{
    // Without this, the former bridge would go on triggering rebuilds, and setting the same bridge
    // twice would connect it twice.
    if (m_bridge)
        disconnect(m_bridge, nullptr, this, nullptr);
    m_bridge = bridge;
    if (m_bridge)
        connect(m_bridge, &BridgeManager::conversationsChanged, this, &ConversationListModel::rebuild);
    rebuild();
}

void ConversationListModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    rebuild();
}

int ConversationListModel::sourceCount() const
{
    return m_bridge ? int(m_bridge->conversations().size()) : 0;
}

void ConversationListModel::rebuild()
{
    QList<SmsConversation> rows;
    if (m_bridge) {
        for (const SmsConversation &conversation : m_bridge->conversations()) {
            if (ConversationText::matches(conversation, m_query))
                rows.append(conversation);
        }
    }
    // The new rows are complete before the reset begins, so views see the old list or the new one
    // and nothing between.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    // Emitted even when the number of rows is unchanged: sourceCount may differ, and
    // MessagesController uses this signal to notice a new list.
    emit countChanged();
}

int ConversationListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent gives zero.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ConversationListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SmsConversation &row = m_rows.at(index.row());
    switch (role) {
    case ThreadIdRole:
        return row.threadId;
    case AddressRole:
        return row.address;
    case HasNameRole:
        return row.name.has_value();
    case DisplayNameRole:
        return ConversationText::displayName(row);
    case SnippetRole:
        return ConversationText::rowSnippet(row.snippet);
    case DateRole:
        return row.date;
    case UnreadRole:
        return row.unread;
    case BadgeLabelRole:
    // Both roles need the same lookup; an address without a badge gives an empty string for
    // either.
    case BadgeColorRole: {
        const auto badge = TextHelpers::emergencyAlertBadge(row.address);
        if (!badge)
            return QString();
        return role == BadgeLabelRole ? badge->label : badge->colorToken;
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> ConversationListModel::roleNames() const
{
    return {{ThreadIdRole, "threadId"},       {AddressRole, "address"}, {HasNameRole, "hasName"},
            {DisplayNameRole, "displayName"}, {SnippetRole, "snippet"}, {DateRole, "date"},
            {UnreadRole, "unread"},           {BadgeLabelRole, "badgeLabel"}, {BadgeColorRole, "badgeColor"}};
}
