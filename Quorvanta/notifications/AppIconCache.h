#pragma once

#include <QByteArray>
#include <QCache>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

// Decoded app icons by their Base64 text, so a list of many notifications of one app decodes its
// icon once, on a worker thread: the items asking while it is decoded share that decode. Entries
// weigh what their pixels take and the total stays within a few megabytes, however many distinct
// icons the phone sends. Text that holds no icon is kept as an empty image, so it is not decoded
// again either. Used on the thread it was made on.
class AppIconCache
{
public:
    // At the largest icon size that is 32 icons.
    static constexpr qsizetype maxBytes = 8 * 1024 * 1024;

    // The one cache of the items on the main thread.
    static AppIconCache &shared();

    // The icon of the text, at most PhonePicture::iconFit large; null when it holds none. Ready
    // at once for a kept icon; otherwise it finishes on this cache's thread, once kept.
    QFuture<QImage> icon(const QString &base64);
    // The bytes the kept icons take.
    qsizetype bytes() const { return m_icons.totalCost(); }

private:
    void keep(const QByteArray &id, const QImage &image);

    QCache<QByteArray, QImage> m_icons{maxBytes};
    QHash<QByteArray, QFuture<QImage>> m_decoding;
    // Decodes finish on this cache's thread while it exists.
    QObject m_context;
};
