#pragma once

#include "adb/DeviceForm.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// Where the layers of the phone drawing go, for a body shape in the space offered.
// Rectangles are relative to the drawing's top-left corner.
struct DeviceIllustrationLayout {
    using Form = DeviceForm::Form;

    static qreal aspectRatio(Form form);
    static DeviceIllustrationLayout compute(Form form, const QSizeF &offered);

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
