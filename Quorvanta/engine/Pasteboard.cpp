#include "engine/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QWindow>

namespace {
// The hint password managers put beside a secret so clipboard histories skip it.
constexpr auto secretHint = "x-kde-passwordManagerHint";
// How long a write waiting for the focus stays wanted: later, it would replace a newer copy.
constexpr std::chrono::minutes pendingWriteLifetime{1};
} // namespace

Pasteboard &Pasteboard::general()
{
    static Pasteboard pasteboard(QGuiApplication::clipboard());
    return pasteboard;
}

Pasteboard::Pasteboard(QClipboard *clipboard)
    : m_clipboard(clipboard)
    , m_writeNeedsFocus(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
    connect(m_clipboard, &QClipboard::dataChanged, this, &Pasteboard::countChange);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
        if (focused)
            writePendingSecret();
    });
}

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
    return !m_ownSecret.isEmpty() && data->hasText() && data->text() == m_ownSecret;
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

void Pasteboard::setPlainText(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    replace(data);
}

bool Pasteboard::setSensitiveText(const QString &text)
{
    if (!canWrite())
        return false;
    writeSecret(text);
    return true;
}

bool Pasteboard::setSensitiveTextOnFocus(const QString &text)
{
    if (setSensitiveText(text))
        return true;
    m_pendingSecret = text;
    m_pendingUntil.setRemainingTime(pendingWriteLifetime);
    return false;
}

void Pasteboard::setImage(const QImage &image)
{
    auto *data = new QMimeData;
    data->setImageData(image);
    replace(data);
}

void Pasteboard::writeSecret(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(secretHint), QByteArrayLiteral("secret"));
    replace(data);
    m_ownSecret = text;
}

void Pasteboard::writePendingSecret()
{
    const QString text = std::exchange(m_pendingSecret, QString());
    if (!text.isEmpty() && !m_pendingUntil.hasExpired())
        writeSecret(text);
}

void Pasteboard::replace(QMimeData *data)
{
    // Our own write replaces a secret that waited for the focus, and is no secret unless marked.
    m_pendingSecret.clear();
    m_ownSecret.clear();
    const int before = m_changeCount;
    m_clipboard->setMimeData(data);
    // Some platforms report our own change later or not at all; it is a change all the same.
    if (m_changeCount == before)
        countChange();
}

void Pasteboard::countChange()
{
    ++m_changeCount;
    emit changed();
}
