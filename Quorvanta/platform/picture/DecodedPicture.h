#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// What a decode of a picture from outside gave: the picture (null when refused or undecodable),
// the upright size the picture itself has (valid when its header could be read) and, when
// nothing was decoded, why (for the log).
struct DecodedPicture
{
    QImage image;
    QSize fullSize;
    QString refusal;

    static DecodedPicture refused(QString reason, QSize fullSize = {}) { return {{}, fullSize, std::move(reason)}; }
    // Whether the picture is smaller than it is, other than to fit a size asked for.
    bool isReduced() const { return !image.isNull() && fullSize.isValid() && image.size() != fullSize; }
};
