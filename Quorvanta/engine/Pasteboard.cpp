#include "engine/Pasteboard.h"

#include "engine/WaylandClipboard.h"
#include "engine/WaylandClipboardWrite.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QWindow>

namespace {
// The hint password managers put beside a secret so clipboard histories skip it.
constexpr auto secretHint = "x-kde-passwordManagerHint";
// How long a write waiting for the focus stays wanted: later, it would replace a newer copy.
constexpr std::chrono::minutes pendingWriteLifetime{1};
// How long the display server may take to say whether it took a write.
constexpr std::chrono::seconds writeAnswerDeadline{2};

bool givesAFreshInputSerial(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::TouchBegin
           || type == QEvent::TabletPress;
}
} // namespace

Pasteboard &Pasteboard::general()
{
    static Pasteboard pasteboard(QGuiApplication::clipboard());
    return pasteboard;
}

Pasteboard::Pasteboard(QClipboard *clipboard)
    : m_clipboard(clipboard)
    , m_wayland(WaylandClipboard::forThisPlatform())
    , m_writeNeedsFocus(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
    connect(m_clipboard, &QClipboard::dataChanged, this, &Pasteboard::onClipboardChanged);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (focused)
            writePendingSecret();
    });
    // The Wayland connection ends with the application, before this object does.
    connect(qGuiApp, &QObject::destroyed, this, [this] { m_wayland.reset(); });
    qGuiApp->installEventFilter(this);
}

Pasteboard::~Pasteboard() = default;

std::optional<QString> Pasteboard::plainText() const
{
    const QMimeData *data = m_clipboard->mimeData();
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

bool Pasteboard::holdsSecret() const
{
    const QMimeData *data = m_clipboard->mimeData();
    if (!data)
        return false;
    if (data->data(QString::fromLatin1(secretHint)) == "secret")
        return true;
    return data->hasText() && m_ownSecrets.contains(data->text());
}

bool Pasteboard::holdsImage() const
{
    const QMimeData *data = m_clipboard->mimeData();
    return data && data->hasImage() && !qvariant_cast<QImage>(data->imageData()).isNull();
}

bool Pasteboard::canWrite() const
{
    return !m_writeNeedsFocus || QGuiApplication::focusWindow();
}

bool Pasteboard::canRead() const
{
    return canWrite();
}

void Pasteboard::setPlainText(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    write(data);
}

void Pasteboard::setImage(const QImage &image)
{
    auto *data = new QMimeData;
    data->setImageData(image);
    write(data);
}

QCoro::Task<bool> Pasteboard::setSensitiveText(QString text)
{
    if (!canWrite())
        co_return false;
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(secretHint), QByteArrayLiteral("secret"));
    m_ownSecrets.insert(text);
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

// The display server's answer settles the write; one it refused is taken back while nothing newer
// was written: Qt would go on reading its own refused copy for the clipboard, and never see
// another program's copy again.
QCoro::Task<bool> Pasteboard::write(QMimeData *data)
{
    QPointer<Pasteboard> self(this);
    if (m_wayland)
        co_await m_wayland->ready(writeAnswerDeadline);
    if (!self)
        co_return false;
    const auto watched = m_wayland ? m_wayland->watchWrite(*data) : nullptr;
    const quint64 write = replace(data);
    // Elsewhere Qt reads the owner from the X server, or owns the clipboard of its own process.
    const bool landed = watched ? co_await watched->landed(writeAnswerDeadline) : m_clipboard->mimeData() == data;
    if (!self)
        co_return landed;
    if (!landed && watched && write == m_writes && m_written)
        m_clipboard->clear();
    co_return landed;
}

quint64 Pasteboard::replace(QMimeData *data)
{
    m_pendingSecret.clear();
    m_written = data;
    m_clipboard->setMimeData(data);
    countChange();
    return ++m_writes;
}

void Pasteboard::onClipboardChanged()
{
    if (m_written && m_clipboard->mimeData() == m_written.data())
        return;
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
