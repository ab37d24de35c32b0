// Frames of the companion bridge: decoded, handed to the event handler as a push event, every
// payload record read from it, and the records through the helpers the screens and exports use.
#include "FuzzGuiApplication.h"
#include "MemoryTokenStore.h"

#include "adb/ADBManager.h"
#include "bridge/BridgeExports.h"
#include "bridge/BridgeFrame.h"
#include "bridge/BridgeManager.h"
#include "bridge/BridgePermissions.h"
#include "bridge/CallAudioInfo.h"
#include "bridge/CallEvent.h"
#include "bridge/CallLogEntry.h"
#include "bridge/Contact.h"
#include "bridge/ContactDetail.h"
#include "bridge/InstalledApp.h"
#include "bridge/NotificationFilter.h"
#include "bridge/NotificationRecord.h"
#include "bridge/NowPlaying.h"
#include "bridge/PayloadReader.h"
#include "bridge/PhoneContact.h"
#include "bridge/PhoneDnd.h"
#include "bridge/SmsConversation.h"
#include "bridge/SmsMessage.h"
#include "messages/ConversationText.h"
#include "messages/ThreadModel.h"
#include "notifications/NotificationGroup.h"
#include "notifications/NotificationGroupsModel.h"
#include "platform/UserDefaults.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// Made once and kept for all inputs, so what one input changes in the bridge or the defaults is
// still there for the next. Destruction runs in reverse order: the bridge goes before the defaults
// it was given, and the folder holding their file goes last.
std::unique_ptr<QTemporaryDir> folder;
std::unique_ptr<UserDefaults> defaults;
std::unique_ptr<BridgeManager> bridge;

// Reads the list under the key and decodes it with the given function. When objectList finds no
// usable list the result is empty, so the callers need no check of their own.
template<typename Record, typename Decode>
QList<Record> records(const QJsonObject &payload, const char *key, Decode decode)
{
    const auto objects = PayloadReader::objectList(payload, QString::fromLatin1(key));
    return objects ? PayloadReader::decodeList(*objects, decode) : QList<Record>();
}

// Asks the model for each role of each row, as a view would, so the text and values derived from a
// message are computed too. The answers are dropped; only the running matters.
void showMessages(const QList<SmsMessage> &messages)
{
    ThreadModel thread;
    thread.setMessages(messages);
    for (int row = 0; row < thread.count(); ++row) {
        const QModelIndex index = thread.index(row);
        for (int role : thread.roleNames().keys())
            thread.data(index, role);
    }
}

void showConversations(const QList<SmsConversation> &conversations)
{
    for (const SmsConversation &conversation : conversations) {
        ConversationText::displayName(conversation);
        ConversationText::rowSnippet(conversation.snippet);
        // A fixed search text, so the matching code runs on names and numbers that come from the
        // input.
        ConversationText::matches(conversation, QStringLiteral("01"));
    }
}

void showNotifications(const QList<BridgeNotification> &notifications)
{
    // Built anew for each input on top of the shared defaults.
    const NotificationFilter filter(*defaults);
    NotificationGroupsModel groups;
    groups.setGroups(NotificationGroup::build(notifications, filter));
    for (const BridgeNotification &notification : notifications) {
        NotificationRecord::isDisplayable(notification);
        NotificationGroupsModel::itemValue(notification);
    }
}

// The single-object payloads, read whatever the frame's type says.
void readObjects(const QJsonObject &payload)
{
    BridgePermissions::decode(payload);
    CallAudioInfo::decode(payload);
    CallEvent::decode(payload);
    ContactDetail::decode(payload);
    NowPlaying::decode(payload);
    PhoneDnd::decode(payload);
    SmsMessage::senderText(payload);
}

} // namespace

// The order matters: the application object comes first because later objects rely on Qt's event
// handling, then the folder, the defaults file inside it, and last the bridge that is given those
// defaults.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startGuiApplication(argc, argv);
    folder = std::make_unique<QTemporaryDir>();
    defaults = std::make_unique<UserDefaults>(folder->filePath(QStringLiteral("defaults.json")));
    // A one-time code in a message must not be typed anywhere.
    defaults->set(QStringLiteral("otpAutofill"), false);
    bridge = std::make_unique<BridgeManager>(
        BridgeManager::Services{ADBManager::shared(), std::make_unique<MemoryTokenStore>(), *defaults});
    return 0;
}

// Bytes that do not decode to a frame end the run early. Otherwise the same payload takes several
// routes: the event handler picks one by the frame's type, while the readers after it try each
// kind of record regardless of type. One input can so reach many decoders.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const auto frame = BridgeFrame::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!frame)
        return 0;
    // Refers into the frame, which lives until the end of this function.
    const QJsonObject &payload = frame->payload;
    bridge->handleEvent(frame->type, payload);
    readObjects(payload);

    const auto messages = records<SmsMessage>(payload, "messages", SmsMessage::decode);
    const auto conversations = records<SmsConversation>(payload, "conversations", SmsConversation::decode);
    const auto calls = records<CallLogEntry>(payload, "calls", CallLogEntry::decode);
    const auto contacts = records<PhoneContact>(payload, "contacts", PhoneContact::decode);
    // The same "contacts" list is decoded a second time as another record type; this result and
    // that of the apps below are not used further.
    records<Contact>(payload, "contacts", Contact::decode);
    records<InstalledApp>(payload, "apps", InstalledApp::decode);
    const auto notifications = records<BridgeNotification>(payload, "notifications", NotificationRecord::decode);

    showMessages(messages);
    showConversations(conversations);
    showNotifications(notifications);
    // Each conversation gets the same message list, whatever thread the messages name, so the
    // export has rows to write whenever both lists are filled. Conversations sharing a thread id
    // share one entry: ids a, b, a give two.
    QHash<QString, QList<SmsMessage>> threads;
    for (const SmsConversation &conversation : conversations)
        threads.insert(conversation.threadId, messages);
    exportMessagesCSV(conversations, threads);
    exportCallLogCSV(calls);
    exportContactsVCard(contacts);
    // Events posted by the handler (toasts, model updates) run before the next input.
    QCoreApplication::processEvents();
    return 0;
}
