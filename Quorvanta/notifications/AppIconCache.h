#pragma once

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QString>

// Decoded app icons by their Base64 text, so a list of many notifications of one app decodes its
// icon once. Entries weigh what their pixels take and the total stays within a few megabytes,
// however many distinct icons the phone sends. Text that holds no icon is kept as an empty image,
// so it is not decoded again either.
class AppIconCache
{
public:
    // At the largest icon size that is 32 icons.
    static constexpr qsizetype maxBytes = 8 * 1024 * 1024;

    // The one cache of the items on the main thread.
    static AppIconCache &shared();

    // The icon of the text, at most PhonePicture::iconFit large; null when it holds none.
    QImage icon(const QString &base64);
    // The bytes the kept icons take.
    qsizetype bytes() const { return m_icons.totalCost(); }

private:
    QCache<QByteArray, QImage> m_icons{maxBytes};
};
