#include "engine/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {
// The hint password managers put beside a secret so clipboard histories skip it.
constexpr auto secretHint = "x-kde-passwordManagerHint";
} // namespace

Pasteboard &Pasteboard::general()
{
    static Pasteboard pasteboard(QGuiApplication::clipboard());
    return pasteboard;
}

Pasteboard::Pasteboard(QClipboard *clipboard)
    : m_clipboard(clipboard)
{
    connect(m_clipboard, &QClipboard::dataChanged, this, [this] { ++m_changeCount; });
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
    return data && data->data(QString::fromLatin1(secretHint)) == "secret";
}

bool Pasteboard::holdsImage() const
{
    const QMimeData *data = m_clipboard->mimeData();
    return data && data->hasImage() && !qvariant_cast<QImage>(data->imageData()).isNull();
}

void Pasteboard::setPlainText(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    replace(data);
}

void Pasteboard::setSensitiveText(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(secretHint), QByteArrayLiteral("secret"));
    replace(data);
}

void Pasteboard::setImage(const QImage &image)
{
    auto *data = new QMimeData;
    data->setImageData(image);
    replace(data);
}

void Pasteboard::replace(QMimeData *data)
{
    const int before = m_changeCount;
    m_clipboard->setMimeData(data);
    // Some platforms report our own change later or not at all; it is a change all the same.
    if (m_changeCount == before)
        ++m_changeCount;
}
