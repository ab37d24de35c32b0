#include "engine/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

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

void Pasteboard::setPlainText(const QString &text)
{
    const int before = m_changeCount;
    m_clipboard->setText(text);
    // Some platforms report our own change later or not at all; it is a change all the same.
    if (m_changeCount == before)
        ++m_changeCount;
}
