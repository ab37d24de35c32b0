#pragma once

#include <QColor>
#include <QImage>
#include <QSizeF>

// The soft shadow of a rounded rectangle as a picture: the shape filled with the shadow's colour
// and blurred, with room around it for the blur. Pictures are kept, as many shadows look alike.
namespace ShadowPicture {

// The shadow of a shape of `size` with corner `radius`, fading out over `blur` beyond the shape's
// edge, drawn `scale` pixels a unit. The picture is the shape's size plus `blur` on every side.
QImage roundedRect(const QSizeF &size, qreal radius, qreal blur, const QColor &colour, qreal scale);

} // namespace ShadowPicture
