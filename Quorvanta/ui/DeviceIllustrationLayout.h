#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// Where the layers of the phone drawing go, for a body shape (the DeviceForm case name:
// "fold", "flip", "tablet", "ultra", "plus", "base", "pixel" or "generic") in the space offered.
// Rectangles are relative to the drawing's top-left corner.
struct DeviceIllustrationLayout {
    static qreal aspectRatio(const QString &form);
    static DeviceIllustrationLayout compute(const QString &form, const QSizeF &offered);

    QSizeF size;          // largest size of the form's ratio inside the offered space
    qreal side = 0;       // the smaller of width and height
    qreal cornerRadius = 0;
    qreal bezel = 0;
    qreal borderWidth = 0;
    QRectF screen;
    qreal screenRadius = 0;
    std::optional<QRectF> camera; // bounds of the camera dot
    std::optional<QRectF> hinge;  // the fold or flip line
    QRectF sideKey;
    qreal glowBlur = 0;
    qreal shadowBlur = 0;
    qreal shadowOffset = 0;
};
