/*
 * Fits a body of the form's width-to-height ratio into the offered space and places the layers in
 * it, mostly as fractions of the shorter side, so that the drawing scales as a whole. Lower bounds
 * keep the thin parts from vanishing at small sizes.
 */
#include "ui/DeviceIllustrationLayout.h"

#include <algorithm>

namespace {
constexpr qreal hingeInsetInBezels = 1.5;
}

qreal DeviceIllustrationLayout::aspectRatio(Form form)
{
    switch (form) {
    case Form::Fold:
        return 0.86;
    case Form::Flip:
        return 0.5;
    case Form::Tablet:
        return 0.72;
    case Form::Ultra:
    case Form::Plus:
    case Form::Base:
    case Form::Pixel:
    case Form::Generic:
        break;
    }
    return 0.47;
}

DeviceIllustrationLayout DeviceIllustrationLayout::compute(Form form, const QSizeF &offered)
{
    const bool tablet = form == Form::Tablet;
    const qreal ratio = aspectRatio(form);
    // The tighter limit wins: a Flip (0.5) offered 100 x 300 gets height min(300, 200) = 200 and
    // width 100.
    const qreal height = std::min(offered.height(), offered.width() / ratio);
    const qreal width = height * ratio;

    DeviceIllustrationLayout layout;
    layout.size = QSizeF(width, height);
    layout.side = std::min(width, height);
    const qreal side = layout.side;
    layout.cornerRadius = (tablet ? 0.07 : 0.16) * side;
    layout.bezel = 0.04 * side;
    layout.borderWidth = std::max(0.012 * side, 1.0);
    const qreal bezel = layout.bezel;
    layout.screen = QRectF(bezel, bezel, width - 2 * bezel, height - 2 * bezel);
    // The screen corner follows the body's, less the bezel: side 100 gives 16 - 4 = 12, or 7 - 4 =
    // 3 for a tablet.
    layout.screenRadius = std::max(layout.cornerRadius - bezel, 2.0);

    if (!tablet) {
        const qreal diameter = 0.045 * side;
        const QPointF centre(width / 2, bezel + 0.055 * side);
        layout.camera = QRectF(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    }
    // The line starts and ends half a bezel inside the screen's edges.
    const qreal hingeInset = hingeInsetInBezels * bezel;
    if (form == Form::Fold)
        layout.hinge = QRectF(width / 2 - 0.5, hingeInset, 1, height - 2 * hingeInset);
    else if (form == Form::Flip)
        layout.hinge = QRectF(hingeInset, height / 2 - 0.5, width - 2 * hingeInset, 1);

    const QSizeF keySize(std::max(0.02 * side, 2.0), 0.16 * side);
    // The key straddles the right edge: at width 100 and key width 2 it spans 98.5 to 100.5.
    const QPointF keyCentre(width - 0.5, 0.34 * height);
    layout.sideKey = QRectF(keyCentre - QPointF(keySize.width() / 2, keySize.height() / 2), keySize);

    layout.glowBlur = 0.16 * side;
    layout.shadowBlur = 0.05 * side;
    layout.shadowOffset = 0.02 * side;
    return layout;
}
