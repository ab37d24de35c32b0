/*
 * Holds the setters through which the manager's state changes and the getters that hand it out as
 * QVariant values. A setter first compares and returns on an equal value, then stores, and emits
 * its signal last, so a slot that reads back sees the new state. The list setters also rebuild
 * their model between storing and emitting, using the row functions at the top. Missing optional
 * values come out as invalid variants.
 */
#include "bridge/BridgeManager.h"

namespace {

// An empty optional gives an invalid variant and not an empty string, so readers can tell a
// missing name from a blank one.
QVariant optionalText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

// The map keys are what readers of the model look up, so renaming one here means changing them
// too. The appName entry is computed when the row is built and stays fixed until the rows are
// rebuilt.
QVariantMap notificationRow(const BridgeNotification &n)
{
    return {{QStringLiteral("key"), n.key},         {QStringLiteral("package"), n.package},
            {QStringLiteral("app"), n.app},         {QStringLiteral("appName"), n.displayAppName()},
            {QStringLiteral("title"), n.title},     {QStringLiteral("text"), n.text},
            {QStringLiteral("postTime"), n.postTime}, {QStringLiteral("clearable"), n.clearable},
            {QStringLiteral("canReply"), n.canReply}, {QStringLiteral("canActivate"), n.canActivate},
            {QStringLiteral("icon"), optionalText(n.icon)}};
}

QVariantMap conversationRow(const SmsConversation &c)
{
    return {{QStringLiteral("threadId"), c.threadId}, {QStringLiteral("address"), c.address},
            {QStringLiteral("name"), optionalText(c.name)}, {QStringLiteral("snippet"), c.snippet},
            {QStringLiteral("date"), c.date},         {QStringLiteral("unread"), c.unread}};
}

QVariantMap callRow(const CallLogEntry &c)
{
    return {{QStringLiteral("number"), c.number},   {QStringLiteral("name"), optionalText(c.name)},
            {QStringLiteral("type"), c.type},       {QStringLiteral("date"), c.date},
            {QStringLiteral("duration"), c.duration}, {QStringLiteral("photo"), optionalText(c.photo)}};
}

QVariantMap phoneContactRow(const PhoneContact &c)
{
    return {{QStringLiteral("id"), c.id}, {QStringLiteral("name"), c.name}, {QStringLiteral("number"), c.number},
            {QStringLiteral("photo"), optionalText(c.photo)}};
}

// A message without attachments gets an empty list under its key, so readers need no test for a
// missing entry.
QVariantMap messageRow(const SmsMessage &m)
{
    QVariantList attachments;
    for (const MmsAttachment &attachment : m.attachments)
        attachments.append(QVariantMap{{QStringLiteral("partId"), attachment.partId},
                                       {QStringLiteral("contentType"), attachment.contentType}});
    return {{QStringLiteral("id"), m.id},       {QStringLiteral("body"), m.body},
            {QStringLiteral("date"), m.date},   {QStringLiteral("outgoing"), m.outgoing},
            {QStringLiteral("attachments"), attachments}};
}

QVariantMap appRow(const InstalledApp &a)
{
    return {{QStringLiteral("package"), a.package}, {QStringLiteral("label"), a.label},
            {QStringLiteral("system"), a.system},   {QStringLiteral("icon"), optionalText(a.icon)}};
}

// Keeps the order of the records, so row i describes record i of the stored list.
template<typename Record, typename ToRow>
QList<QVariantMap> rows(const QList<Record> &records, ToRow toRow)
{
    QList<QVariantMap> result;
    result.reserve(records.size());
    for (const Record &record : records)
        result.append(toRow(record));
    return result;
}

} // namespace

void BridgeManager::setNotifications(QList<BridgeNotification> notifications)
{
    // The comparison covers order as well as content: the same records in another order count as a
    // change, while an identical reply leaves the model and its readers undisturbed.
    if (notifications == m_notifications)
        return;
    m_notifications = std::move(notifications);
    // Built from the member, because the parameter has already been moved from.
    m_notificationModel.setRows(rows(m_notifications, notificationRow));
    emit notificationsChanged();
}

void BridgeManager::setConversations(QList<SmsConversation> conversations)
{
    if (conversations == m_conversations)
        return;
    m_conversations = std::move(conversations);
    // One changed record, such as a new unread value, is enough to replace the whole set of rows.
    m_conversationModel.setRows(rows(m_conversations, conversationRow));
    emit conversationsChanged();
}

void BridgeManager::setRecentCalls(QList<CallLogEntry> calls)
{
    if (calls == m_recentCalls)
        return;
    m_recentCalls = std::move(calls);
    m_recentCallModel.setRows(rows(m_recentCalls, callRow));
    emit recentCallsChanged();
}

void BridgeManager::setInstalledApps(QList<InstalledApp> apps)
{
    if (apps == m_installedApps)
        return;
    m_installedApps = std::move(apps);
    m_installedAppModel.setRows(rows(m_installedApps, appRow));
    emit installedAppsChanged();
}

void BridgeManager::setPhoneContacts(QList<PhoneContact> contacts)
{
    if (contacts == m_phoneContacts)
        return;
    m_phoneContacts = std::move(contacts);
    m_phoneContactModel.setRows(rows(m_phoneContacts, phoneContactRow));
    emit phoneContactsChanged();
}

// Uses no state of the manager, so rows can be prepared before the thread is shown and passed
// along in a ShownThread.
QList<QVariantMap> BridgeManager::messageRows(const QList<SmsMessage> &messages)
{
    return rows(messages, messageRow);
}

void BridgeManager::setMessages(QList<SmsMessage> messages)
{
    // The rows need a statement of their own before the move. Inside the braces below, which are
    // evaluated left to right, the list would already be moved out when they were built.
    QList<QVariantMap> shownRows = messageRows(messages);
    setMessages(ShownThread{std::move(messages), std::move(shownRows)});
}

// The caller must supply rows that match the messages, in the same order. Only the messages are
// compared, so for an equal thread the new rows are dropped unused.
void BridgeManager::setMessages(ShownThread thread)
{
    if (thread.messages == m_messages)
        return;
    m_messages = std::move(thread.messages);
    m_messageModel.setRows(std::move(thread.rows));
    emit messagesChanged();
}

void BridgeManager::setActiveCall(std::optional<CallEvent> call)
{
    // Two empty optionals are equal, so clearing a call that is already cleared emits nothing;
    // going from no call to a call, or back, does emit.
    if (call == m_activeCall)
        return;
    m_activeCall = std::move(call);
    emit activeCallChanged();
}

void BridgeManager::setCallAudioState(std::optional<CallAudioInfo> info)
{
    if (info == m_callAudioState)
        return;
    m_callAudioState = std::move(info);
    emit callAudioStateChanged();
}

void BridgeManager::setNowPlaying(std::optional<NowPlaying> playing)
{
    if (playing == m_nowPlaying)
        return;
    m_nowPlaying = std::move(playing);
    emit nowPlayingChanged();
}

void BridgeManager::setBattery(std::optional<qint64> battery)
{
    // An unknown level differs from a known 0, so moving between the two is a change.
    if (battery == m_battery)
        return;
    m_battery = battery;
    emit batteryChanged();
}

void BridgeManager::setCharging(std::optional<bool> charging)
{
    // Three states are told apart here: going from unknown to false emits, although
    // checkBatteryAlerts treats both as not charging.
    if (charging == m_charging)
        return;
    m_charging = charging;
    emit chargingChanged();
}

void BridgeManager::setPermissions(const BridgePermissions &permissions)
{
    // The defaulted comparison covers all seven fields, so a change in one of them is enough to
    // store and emit.
    if (permissions == m_permissions)
        return;
    m_permissions = permissions;
    emit permissionsChanged();
}

void BridgeManager::setPhoneDnd(const PhoneDnd &dnd)
{
    if (dnd == m_phoneDnd)
        return;
    m_phoneDnd = dnd;
    emit phoneDndChanged();
}

void BridgeManager::setRinging(bool ringing)
{
    if (ringing == m_isRinging)
        return;
    m_isRinging = ringing;
    emit isRingingChanged();
}

// Gives an invalid variant when there is no call, so readers must test for that before looking up
// a key.
QVariant BridgeManager::activeCallValue() const
{
    if (!m_activeCall)
        return {};
    return QVariantMap{{QStringLiteral("state"), m_activeCall->state},
                       {QStringLiteral("number"), m_activeCall->number},
                       {QStringLiteral("name"), optionalText(m_activeCall->name)},
                       {QStringLiteral("incoming"), m_activeCall->incoming}};
}

// The hasTrack entry is worked out from the stored value on each read, so it cannot drift from the
// other fields.
QVariant BridgeManager::nowPlayingValue() const
{
    if (!m_nowPlaying)
        return {};
    return QVariantMap{{QStringLiteral("hasSession"), m_nowPlaying->hasSession},
                       {QStringLiteral("playing"), m_nowPlaying->playing},
                       {QStringLiteral("title"), m_nowPlaying->title},
                       {QStringLiteral("artist"), m_nowPlaying->artist},
                       {QStringLiteral("album"), m_nowPlaying->album},
                       {QStringLiteral("app"), m_nowPlaying->app},
                       {QStringLiteral("art"), optionalText(m_nowPlaying->art)},
                       {QStringLiteral("hasTrack"), m_nowPlaying->hasTrack()}};
}

QVariant BridgeManager::batteryValue() const
{
    // Tests whether a level is present and not its value, so 0 comes out as a valid 0.
    return m_battery ? QVariant(*m_battery) : QVariant();
}

QVariant BridgeManager::chargingValue() const
{
    return m_charging ? QVariant(*m_charging) : QVariant();
}

// Unlike the optional values above, this state is always present, so the result is a map with both
// keys.
QVariantMap BridgeManager::phoneDndValue() const
{
    return {{QStringLiteral("access"), m_phoneDnd.access}, {QStringLiteral("filter"), m_phoneDnd.filter}};
}

QVariant BridgeManager::phoneActionToastValue() const
{
    return optionalText(m_phoneActionToast);
}
