#include "clipboard/Pasteboard.h"

#include "clipboard/QtClipboardBackend.h"
#include "clipboard/SecretMark.h"
#include "platform/NextEmission.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QWindow>

namespace {
// How long a write waiting for the focus stays wanted: later, it would replace a newer copy.
constexpr std::chrono::minutes pendingWriteLifetime{1};

bool givesAFreshInputSerial(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::TouchBegin
           || type == QEvent::TabletPress;
}
} // namespace

Pasteboard &Pasteboard::general()
{
    static Pasteboard pasteboard(std::make_unique<QtClipboardBackend>(QGuiApplication::clipboard()));
    return pasteboard;
}

Pasteboard::Pasteboard(std::unique_ptr<ClipboardBackend> backend, CopiedSecrets secrets, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
    , m_secrets(std::move(secrets))
    , m_writeNeedsFocus(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
    if (const QMimeData *data = m_backend->read())
        m_content = contentOf(data);
    connect(m_backend.get(), &ClipboardBackend::announced, this, &Pasteboard::onAnnounced);
    connect(m_backend.get(), &ClipboardBackend::keyboardCameToUs, this, &Pasteboard::writePendingSecret);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (focused)
            writePendingSecret();
    });
    qGuiApp->installEventFilter(this);
}

Pasteboard::~Pasteboard() = default;

bool Pasteboard::isOwnSecret(const QString &text) const
{
    return !text.isEmpty() && m_secrets.contains(text);
}

QImage Pasteboard::image() const
{
    const QMimeData *data = m_content.image && !writing() ? m_backend->read() : nullptr;
    return data && data->hasImage() ? qvariant_cast<QImage>(data->imageData()) : QImage();
}

// Qt 6.4 at times keeps no window focused when the compositor took the keyboard away and gave it
// back at once: the compositor's own word counts too.
bool Pasteboard::canWrite() const
{
    return !m_writeNeedsFocus || QGuiApplication::focusWindow() || m_backend->keyboardIsOurs();
}

bool Pasteboard::canRead() const
{
    return canWrite();
}

QCoro::Task<bool> Pasteboard::setPlainText(QString text)
{
    auto *data = new QMimeData;
    data->setText(text);
    co_return co_await write(data);
}

QCoro::Task<bool> Pasteboard::setImage(QImage image)
{
    auto *data = new QMimeData;
    data->setImageData(image);
    co_return co_await write(data);
}

QCoro::Task<bool> Pasteboard::setPhoneText(QString text)
{
    QPointer<Pasteboard> self(this);
    if (text == m_phoneText && m_phoneWrite == m_writes) {
        if (writing())
            co_await nextEmission(this, &Pasteboard::writeAnswered);
        if (!self)
            co_return false;
        if (m_phoneWrite == m_writes && m_phoneChange == m_changeCount)
            co_return true;
    }
    m_phoneText = text;
    m_phoneChange = -1;
    // The write starts at once: from here on it is the newest.
    auto started = setPlainText(text);
    const quint64 write = m_phoneWrite = m_writes;
    const bool landed = co_await std::move(started);
    if (self && landed && write == m_writes)
        m_phoneChange = m_changeCount;
    co_return landed;
}

void Pasteboard::sentToPhone(const QString &text)
{
    m_sentToPhone = text;
    m_writesBeforeTheLastSend = m_writes;
}

QCoro::Task<bool> Pasteboard::setSensitiveText(QString text)
{
    if (!canWrite())
        co_return false;
    auto *data = new QMimeData;
    data->setText(text);
    SecretMark::put(*data);
    m_secrets.remember(text);
    co_return co_await write(data);
}

QCoro::Task<bool> Pasteboard::setSensitiveTextWhenPossible(QString text)
{
    co_return co_await writeSecretOrWait(text, QDeadlineTimer(pendingWriteLifetime));
}

// A write that did not land waits for the next focus or input, unless a newer write came meanwhile:
// that is what the user wants on the clipboard now. Input that came while the display server
// answered gave a fresh serial already: the write is tried again at once.
QCoro::Task<bool> Pasteboard::writeSecretOrWait(QString text, QDeadlineTimer until)
{
    QPointer<Pasteboard> self(this);
    while (true) {
        const quint64 inputs = m_inputs;
        const quint64 writes = m_writes;
        const bool landed = co_await setSensitiveText(text);
        if (!self || landed)
            co_return landed;
        if (m_writes > writes + 1 || until.hasExpired())
            co_return false;
        if (m_inputs == inputs) {
            m_pendingSecret = text;
            m_pendingUntil = until;
            co_return false;
        }
    }
}

// Until the display server answers, the clipboard reads as before; its announcements meanwhile
// are read once the answer came. Only the newest write's answer counts: an older one was replaced.
QCoro::Task<bool> Pasteboard::write(QMimeData *data)
{
    QPointer<Pasteboard> self(this);
    m_pendingSecret.clear();
    const quint64 write = ++m_writes;
    const ClipboardContent written = contentOf(data);
    const bool landed = co_await m_backend->write(data);
    if (!self || write != m_writes)
        co_return landed;
    m_answeredWrite = write;
    if (landed) {
        m_content = written;
        countChange();
    } else {
        m_backend->letGo();
        takeFrom(m_backend->read());
    }
    emit writeAnswered();
    co_return landed;
}

ClipboardContent Pasteboard::contentOf(const QMimeData *data) const
{
    ClipboardContent content = ClipboardContent::of(data);
    content.secret = content.secret || (content.text && isOwnSecret(*content.text));
    return content;
}

void Pasteboard::onAnnounced()
{
    readNow();
}

void Pasteboard::readNow()
{
    if (!writing())
        takeFrom(m_backend->read());
}

// A clipboard not known now leaves the reading as it was: what other programs paste did not change.
void Pasteboard::takeFrom(const QMimeData *data)
{
    if (!data)
        return;
    const ClipboardContent content = contentOf(data);
    if (content == m_content)
        return;
    m_content = content;
    countChange();
}

void Pasteboard::countChange()
{
    ++m_changeCount;
    emit changed();
}

bool Pasteboard::eventFilter(QObject *watched, QEvent *event)
{
    if (givesAFreshInputSerial(event->type()) && watched->isWindowType()) {
        ++m_inputs;
        writePendingSecret();
    }
    return QObject::eventFilter(watched, event);
}

// Taken off the waiting place while it is tried: focus and input meanwhile do not try it twice.
QCoro::Task<> Pasteboard::writePendingSecret()
{
    const QString text = std::exchange(m_pendingSecret, QString());
    if (text.isEmpty() || m_pendingUntil.hasExpired())
        co_return;
    QPointer<Pasteboard> self(this);
    const bool landed = co_await writeSecretOrWait(text, m_pendingUntil);
    if (self && landed)
        emit pendingSecretLanded(text);
}
