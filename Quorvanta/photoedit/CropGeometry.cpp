/*
 * Works out in view coordinates where a picture lies and what a drag selects, then turns the
 * selection into fractions that hold at any resolution.
 */
#include "photoedit/CropGeometry.h"

#include <algorithm>
#include <cmath>

namespace CropGeometry {

QRectF fittedRect(QSizeF picture, QSizeF area)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return QRectF(QPointF(0, 0), area);
    // The smaller ratio makes both sides fit: 800x400 in 400x300 gives min(0.5, 0.75) = 0.5, hence
    // 400x200 at (0, 50).
    const qreal scale = std::min(area.width() / picture.width(), area.height() / picture.height());
    const QSizeF fitted = picture * scale;
    return QRectF(QPointF((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2), fitted);
}

QPointF clamp(QPointF point, const QRectF &rect)
{
    return QPointF(std::min(rect.right(), std::max(rect.left(), point.x())),
                   std::min(rect.bottom(), std::max(rect.top(), point.y())));
}

std::optional<QRectF> selection(std::optional<QPointF> from, std::optional<QPointF> to)
{
    if (!from || !to)
        return std::nullopt;
    const QRectF rect(QPointF(std::min(from->x(), to->x()), std::min(from->y(), to->y())),
                      QSizeF(std::abs(from->x() - to->x()), std::abs(from->y() - to->y())));
    if (rect.width() <= 6 || rect.height() <= 6)
        return std::nullopt;
    return rect;
}

QRectF normalised(const QRectF &selection, const QRectF &fitted)
{
    // Neither side of fitted may be zero. With fitted 400x200 at (0, 50), a 200x50 selection at
    // (100, 100) becomes (0.25, 0.25) sized 0.5 by 0.25.
    return QRectF((selection.left() - fitted.left()) / fitted.width(), (selection.top() - fitted.top()) / fitted.height(),
                  selection.width() / fitted.width(), selection.height() / fitted.height());
}

} // namespace CropGeometry
