/*
 * Renders a symbol's SVG into an image of device pixels, recolours it there and draws it centred
 * in the item. The point size sets only the implicit size; painting goes by the item's actual
 * size.
 */
#include "ui/SymbolIcon.h"

#include "ui/SymbolCatalog.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QtMath>

#include <algorithm>

namespace {
// A symbol sits a little larger than the cap height of text of the same point size.
constexpr qreal glyphScale = 1.2;
}

SymbolIcon::SymbolIcon(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    updateImplicitSize();
}

void SymbolIcon::setSymbol(const QString &symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    emit symbolChanged();
    update();
}

void SymbolIcon::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void SymbolIcon::setPointSize(qreal pointSize)
{
    if (qFuzzyCompare(m_pointSize, pointSize))
        return;
    m_pointSize = pointSize;
    // No update() is needed: a point size that leaves the item's size unchanged leaves the picture
    // unchanged too.
    updateImplicitSize();
    emit pointSizeChanged();
}

bool SymbolIcon::isResolved() const
{
    return !SymbolCatalog::shared().filePath(m_symbol).isEmpty();
}

void SymbolIcon::updateImplicitSize()
{
    // The default 13 points give 15.6, rounded to 16 units.
    const qreal side = qRound(m_pointSize * glyphScale);
    setImplicitSize(side, side);
}

void SymbolIcon::paint(QPainter *painter)
{
    // No symbol (or an unknown one) draws nothing, without asking the renderer for a file.
    if (!isResolved())
        return;
    QSvgRenderer renderer(SymbolCatalog::shared().filePath(m_symbol));
    if (!renderer.isValid())
        return;
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal side = std::min(width(), height());
    // Rounding up leaves room for a partial pixel: 15 units at scale 1.5 need 22.5, so 23 pixels.
    QImage glyph(QSize(qCeil(side * scale), qCeil(side * scale)), QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        QPainter glyphPainter(&glyph);
        renderer.render(&glyphPainter);
        // SourceIn keeps the glyph's coverage and replaces its colours, so only the SVG's opacity
        // matters. Filling the painter's target directly would also affect what lies outside the
        // glyph.
        glyphPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        glyphPainter.fillRect(glyph.rect(), m_color);
    }
    // Set after the drawing above, which works in pixels; from here the image measures `side`
    // units.
    glyph.setDevicePixelRatio(scale);
    painter->drawImage(QPointF((width() - side) / 2, (height() - side) / 2), glyph);
}
