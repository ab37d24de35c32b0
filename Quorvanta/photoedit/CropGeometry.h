#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

// Where the picture lies in the image area at scale 1, and the crop selection drawn over it.
namespace CropGeometry {

// The picture aspect-fitted and centred in the area; the whole area when the picture has no size.
QRectF fittedRect(QSizeF picture, QSizeF area);

// The point moved to the nearest point of the rectangle.
QPointF clamp(QPointF point, const QRectF &rect);

// The rectangle two corners span, when both of its sides exceed 6 points.
std::optional<QRectF> selection(std::optional<QPointF> from, std::optional<QPointF> to);

// The selection in 0...1 of the fitted rectangle.
QRectF normalised(const QRectF &selection, const QRectF &fitted);

} // namespace CropGeometry
