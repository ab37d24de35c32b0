/*
 * Holds the state of a message being composed and carries it out as a send or a scheduled entry.
 * Query changes start a delayed contact search whose answer fills the result rows, while picked
 * contacts and a number typed into the query together make up the recipients. submit() takes those
 * recipients and either queues them in the schedule store at once or starts the sendNow()
 * coroutine, which works on its own copies through the bridge. A photo and scheduling exclude each
 * other, and finished() tells the sheet to close.
 */
#include "messages/ComposeSheetModel.h"

#include "bridge/BridgeManager.h"
#include "messages/MessagesController.h"
#include "messages/PhotoChooser.h"
#include "messages/ScheduleStore.h"
#include "platform/PhonePicture.h"
#include "ui/TextHelpers.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtConcurrent>

#include <QCoro/QCoroFuture>

namespace {

QVariantMap contactRow(const Contact &contact)
{
    return {{QStringLiteral("name"), contact.name}, {QStringLiteral("number"), contact.number}};
}

} // namespace

ComposeSheetModel::ComposeSheetModel(QObject *parent)
    : QObject(parent)
    , m_fireDate(QDateTime::currentDateTime().addSecs(3600))
{
    // A single shot that setQuery() restarts: the search runs once typing has rested for the
    // interval, 180 ms by default, not at every keystroke.
    m_searchTimer.setSingleShot(true);
    m_searchTimer.setInterval(searchPause);
    connect(&m_searchTimer, &QTimer::timeout, this, [this] { search(m_query, ++m_searchGeneration); });
    // canSend() is computed from these four, so their signals are passed on as canSendChanged. A
    // query change gets there through recipientsChanged below, because a typed number counts as a
    // recipient.
    for (auto changed : {&ComposeSheetModel::recipientsChanged, &ComposeSheetModel::messageTextChanged,
                         &ComposeSheetModel::photoChanged, &ComposeSheetModel::sendingChanged}) {
        connect(this, changed, this, &ComposeSheetModel::canSendChanged);
    }
    connect(this, &ComposeSheetModel::queryChanged, this, &ComposeSheetModel::recipientsChanged);
    // The sheet searches once with the empty text when it opens.
    m_searchTimer.start();
}

// Starts no search itself. search() reads m_bridge when the timer fires, so a bridge set within
// the pause after construction still serves the opening search.
void ComposeSheetModel::setBridge(BridgeManager *bridge)
{
    if (bridge == m_bridge)
        return;
    m_bridge = bridge;
    emit bridgeChanged();
}

void ComposeSheetModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    // A newer text replaces the search under way: its answer is not shown.
    ++m_searchGeneration;
    m_searchTimer.start();
    emit queryChanged();
}

void ComposeSheetModel::setMessageText(const QString &text)
{
    if (text == m_messageText)
        return;
    m_messageText = text;
    emit messageTextChanged();
}

// The views' rows follow the picked recipients and the search results.
void ComposeSheetModel::publishLists()
{
    QList<QVariantMap> picked;
    for (const Contact &contact : std::as_const(m_picked))
        picked.append(contactRow(contact));
    m_pickedModel.setRows(std::move(picked));
    QList<QVariantMap> results;
    for (const Contact &contact : std::as_const(m_results)) {
        QVariantMap row = contactRow(contact);
        // The flag is stored in the row, not looked up later, so a change to m_picked must be
        // followed by publishLists() or the result rows keep the old mark.
        row.insert(QStringLiteral("picked"), isPicked(contact.number));
        results.append(std::move(row));
    }
    m_resultModel.setRows(std::move(results));
}

// Counts digits and gives up at the first character that is neither a digit nor a separator.
// "010-1234" has seven digits and passes, "+82" has only two and fails, and "123a" fails at the
// letter. The caller trims the text first.
bool ComposeSheetModel::isTypedNumber(const QString &trimmed)
{
    static const QString separators = QStringLiteral("+-() .");
    int digits = 0;
    for (const QChar c : trimmed) {
        if (c.isDigit())
            ++digits;
        else if (!separators.contains(c))
            return false;
    }
    return digits >= 3;
}

std::optional<QString> ComposeSheetModel::typedNumber() const
{
    const QString trimmed = m_query.trimmed();
    if (!isTypedNumber(trimmed))
        return std::nullopt;
    return trimmed;
}

bool ComposeSheetModel::typedNumberPending() const
{
    const auto typed = typedNumber();
    return typed && std::none_of(m_picked.cbegin(), m_picked.cend(), [&](const Contact &c) { return c.number == *typed; });
}

// Picked contacts come first, in the order they were picked, then the typed number unless the same
// text is already there. sendNow() opens the conversation of the first entry, so this order
// decides which one that is.
QStringList ComposeSheetModel::recipients() const
{
    QStringList numbers;
    for (const Contact &contact : m_picked)
        numbers.append(contact.number);
    if (const auto typed = typedNumber(); typed && !numbers.contains(*typed))
        numbers.append(*typed);
    return numbers;
}

// Together with setPhoto(), which turns scheduling off when a photo arrives, this keeps scheduling
// and a photo from being set at the same time. A refused request emits nothing.
void ComposeSheetModel::setScheduling(bool scheduling)
{
    // A photo cannot wait: scheduled messages are text only.
    if (scheduling && hasPhoto())
        return;
    if (scheduling == m_scheduling)
        return;
    m_scheduling = scheduling;
    emit schedulingChanged();
}

void ComposeSheetModel::setFireDate(const QDateTime &date)
{
    if (date == m_fireDate)
        return;
    m_fireDate = date;
    emit fireDateChanged();
}

// Emptiness is tested without trimming, so a text of one space counts as text. While a send is
// under way this is false, which makes submit() ignore a second press.
bool ComposeSheetModel::canSend() const
{
    return !m_sending && (!m_messageText.isEmpty() || hasPhoto()) && !recipients().isEmpty();
}

bool ComposeSheetModel::isPicked(const QString &number) const
{
    return std::any_of(m_picked.cbegin(), m_picked.cend(), [&](const Contact &c) { return c.number == number; });
}

// The number alone identifies a contact: a second toggle with the same number removes the entry
// even if the name differs.
void ComposeSheetModel::toggle(const QString &name, const QString &number)
{
    const auto found = std::find_if(m_picked.begin(), m_picked.end(), [&](const Contact &c) { return c.number == number; });
    const bool picking = found == m_picked.end();
    if (picking)
        m_picked.append(Contact{name, number});
    else
        m_picked.erase(found);
    publishLists();
    emit recipientsChanged();
    // A contact picked from the results ends the search: what was typed to find it is no number
    // to text as well.
    if (picking)
        setQuery(QString());
}

void ComposeSheetModel::addTypedNumber()
{
    const auto typed = typedNumber();
    if (!typed)
        return;
    m_picked.append(Contact{TextHelpers::formatPhoneNumber(*typed), *typed});
    publishLists();
    emit recipientsChanged();
    setQuery(QString());
}

void ComposeSheetModel::attachPhoto(const QUrl &file)
{
    QFile source(file.toLocalFile());
    if (!source.open(QIODevice::ReadOnly)) {
        setPhoto(std::nullopt);
        return;
    }
    // Reading the whole file here means the attachment no longer depends on the file, which may
    // change or vanish before the send.
    setPhoto(source.readAll());
}

void ComposeSheetModel::choosePhoto()
{
    if (const auto path = PhotoChooser::choosePhoto())
        attachPhoto(QUrl::fromLocalFile(*path));
}

void ComposeSheetModel::removePhoto()
{
    setPhoto(std::nullopt);
}

// The one place that changes the photo, so m_photoIsImage always belongs to the current bytes.
// Bytes that are no readable picture are still kept as the photo; only the flag stays false.
void ComposeSheetModel::setPhoto(std::optional<QByteArray> bytes)
{
    m_imageData = std::move(bytes);
    m_photoIsImage = false;
    if (m_imageData) {
        // Only the header is read here; the picture is decoded when it is sent.
        QBuffer buffer(&*m_imageData);
        buffer.open(QIODevice::ReadOnly);
        m_photoIsImage = QImageReader(&buffer).canRead();
        if (m_scheduling) {
            m_scheduling = false;
            emit schedulingChanged();
        }
    }
    emit photoChanged();
}

void ComposeSheetModel::setSending(bool sending)
{
    if (sending == m_sending)
        return;
    m_sending = sending;
    emit sendingChanged();
}

void ComposeSheetModel::setScheduleFailed(bool failed)
{
    if (failed == m_scheduleFailed)
        return;
    m_scheduleFailed = failed;
    emit scheduleFailedChanged();
}

void ComposeSheetModel::submit()
{
    if (!canSend())
        return;
    // Taken once, so that what is sent or queued is the list as it stood at the press.
    const QStringList to = recipients();
    if (m_scheduling) {
        const bool scheduled = schedule(to, m_messageText);
        setScheduleFailed(!scheduled);
        if (scheduled)
            emit finished();
        return;
    }
    // Must come before sendNow(), which runs at once up to its first wait. The returned task is
    // dropped on purpose of the flow: a QCoro coroutine goes on without it.
    setSending(true);
    sendNow(to, m_messageText);
}

// Makes one message per recipient, all with the same text and time, and hands them to the store in
// a single call, so one result covers the whole list. Three recipients give three entries.
bool ComposeSheetModel::schedule(const QStringList &recipients, const QString &body)
{
    if (!m_scheduleStore)
        return false;
    QList<ScheduledMessage> messages;
    for (const QString &address : recipients) {
        // Each recipient is named after the picked contact with its number; a number only typed has none.
        std::optional<QString> name;
        for (const Contact &contact : m_picked) {
            if (contact.number == address) {
                name = contact.name;
                break;
            }
        }
        messages.append(ScheduledMessage::make(address, name, body, m_fireDate));
    }
    return m_scheduleStore->add(std::move(messages));
}

QString ComposeSheetModel::encodedPhoto(const QByteArray &bytes)
{
    const QImage image = PhonePicture::decode(bytes);
    QByteArray png;
    QBuffer buffer(&png);
    // The order matters: a null image stops the test before the buffer is opened, and saving needs
    // the open buffer. If one of these steps fails, the original bytes are encoded instead of what
    // may be in png.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return QString::fromLatin1(bytes.toBase64());
    return QString::fromLatin1(png.toBase64());
}

// The parameters are taken by value because the coroutine outlives the call in submit(), whose
// locals are gone after the first wait. After a wait, members may be touched only once self has
// been tested; the bridge has its own test.
QCoro::Task<> ComposeSheetModel::sendNow(QStringList recipients, QString body)
{
    // The send goes on when the sheet closes: the model may go, the bridge and screen stay.
    QPointer<ComposeSheetModel> self(this);
    QPointer<BridgeManager> bridge = m_bridge;
    QPointer<MessagesController> screen = m_messages;
    // A copy, so that removing the photo or closing the sheet during the wait does not change what
    // is sent.
    const std::optional<QByteArray> photo = m_imageData;
    if (!bridge || recipients.isEmpty())
        co_return;
    const QString first = recipients.constFirst();
    if (!photo) {
        // One recipient goes out as a plain message, two or more as a group message. A photo takes
        // the other branch, where sendMms() gets the full list whatever its size.
        const bool ok = recipients.size() == 1 ? co_await bridge->sendSms(first, body)
                                               : co_await bridge->sendGroupSms(recipients, body);
        if (!bridge)
            co_return;
        if (!ok) {
            bridge->showToast(tr("문자를 보내지 못했어요. 잠시 후 다시 시도해 주세요"));
            // The sheet stays open with the text, so nothing typed is lost.
            if (self)
                setSending(false);
            co_return;
        }
    } else {
        // Decoding and PNG encoding can take long for a large picture, so they run on a pool
        // thread while the main thread stays free.
        QFuture<QString> encoding = QtConcurrent::run(&ComposeSheetModel::encodedPhoto, *photo);
        const QString image = co_await encoding;
        if (!bridge)
            co_return;
        const BridgeManager::MmsResult result = co_await bridge->sendMms(recipients, body, image);
        if (!bridge)
            co_return;
        if (!result.ok)
            bridge->showToast(result.reason == QLatin1String("role")
                                  ? tr("이미지는 기본 문자 앱일 때만 보낼 수 있어요. 휴대폰 Quorvanta에서 ‘기본 문자 앱’으로 설정해 주세요.")
                                  : tr("이 기기에서는 이미지 전송을 지원하지 않아요."));
    }
    if (screen)
        co_await screen->openSentThread(first);
    if (self)
        emit finished();
}

// Shows an answer only while its search is the newest. If search 4 is waiting and the query
// changes, setQuery() raises the generation to 5 and the timer starts search 6, so the answer
// carrying 4 is dropped and the old results stay until 6 answers.
QCoro::Task<> ComposeSheetModel::search(QString query, quint64 generation)
{
    QPointer<ComposeSheetModel> self(this);
    if (!m_bridge)
        co_return;
    QList<Contact> found = co_await m_bridge->searchContacts(query);
    // self is tested first, since reading m_searchGeneration needs a live model.
    if (!self || generation != m_searchGeneration)
        co_return;
    m_results = std::move(found);
    publishLists();
    emit resultsChanged();
}
