#pragma once

#include <QRectF>

#include <optional>

// The pending edit of a previewed photo: the picture is mirrored left-right first, then turned
// clockwise, then cut to the crop (normalised to 0...1 in the turned and mirrored picture).
struct PhotoEdit
{
    int quarterTurns = 0;
    bool flipH = false;
    std::optional<QRectF> crop;

    bool operator==(const PhotoEdit &) const = default;
};
