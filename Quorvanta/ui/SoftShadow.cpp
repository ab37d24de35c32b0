/*
 * Draws the shadow as scene-graph image nodes that share one texture of a small blurred picture.
 * The setters and a change of size only ask for an update; updatePaintNode then fetches the
 * picture, rebuilds the nodes if it is a different one, and places them on each pass. A shape
 * large enough is covered by nine pieces with a stretched middle, a smaller one by a single piece.
 */
#include "ui/SoftShadow.h"

#include "ui/ShadowPicture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The nine pieces of the shadow share one texture, which the parent node keeps.
class ShadowNode : public QSGNode
{
public:
    std::unique_ptr<QSGTexture> texture;
    QImage picture;
};

// Splits a length into the three spans of a nine-patch: start corner, stretched middle, end corner.
std::array<std::pair<qreal, qreal>, 3> spans(qreal start, qreal length, qreal corner)
{
    // For start -6, length 212 and corner 22 the spans are (-6, 22), (16, 168) and (184, 22).
    return {{{start, corner}, {start + corner, length - 2 * corner}, {start + length - corner, corner}}};
}

} // namespace

SoftShadow::SoftShadow(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode.
    setFlag(ItemHasContents);
}

void SoftShadow::setRadius(qreal radius)
{
    // The radius is stored as given; updatePaintNode limits it to half the shorter side.
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    emit radiusChanged();
    update();
}

void SoftShadow::setBlur(qreal blur)
{
    if (qFuzzyCompare(m_blur, blur))
        return;
    m_blur = blur;
    emit blurChanged();
    update();
}

void SoftShadow::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void SoftShadow::setOffsetY(qreal offsetY)
{
    if (qFuzzyCompare(m_offsetY, offsetY))
        return;
    // The offset only moves the pieces, so the picture and texture stay in use.
    m_offsetY = offsetY;
    emit offsetYChanged();
    update();
}

void SoftShadow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The nodes are placed in the item's own coordinates, so a move alone needs no new pass.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode *SoftShadow::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<ShadowNode *>(oldNode);
    // With nothing to draw, the old node must be deleted here, as returning null only tells Qt
    // that there is none.
    if (width() <= 0 || height() <= 0 || m_color.alpha() == 0 || !window()) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new ShadowNode;

    const qreal margin = m_blur;
    const qreal radius = std::clamp(m_radius, 0.0, std::min(width(), height()) / 2);
    // The corner piece reaches past the curve by the blur's reach, so the stretched middle is
    // a straight edge's shadow; a shape too small for that gets a picture of its own size.
    const qreal corner = radius + 2 * margin;
    const QSizeF shape(width(), height());
    // The picture adds the margin on both sides, so it is two corners and one unit wide. Radius 10
    // and blur 6 give a corner of 22, a shape of 33 and a picture of 45 = 22 + 1 + 22.
    const QSizeF pieceShape(2 * (radius + margin) + 1, 2 * (radius + margin) + 1);
    const bool stretched = shape.width() >= pieceShape.width() && shape.height() >= pieceShape.height();
    const qreal scale = window()->effectiveDevicePixelRatio();
    const QImage picture = ShadowPicture::roundedRect(stretched ? pieceShape : shape, radius, m_blur, m_color, scale);

    // Copies of one kept picture have the same key, so resizing a stretched shadow keeps its
    // texture. A new node holds a null image, which differs from the picture and gets the pieces
    // built.
    if (node->picture.cacheKey() != picture.cacheKey()) {
        // The pieces point to the texture without owning it, so they go before it is replaced.
        while (QSGNode *old = node->firstChild()) {
            node->removeChildNode(old);
            delete old;
        }
        node->picture = picture;
        node->texture.reset(window()->createTextureFromImage(picture));
        const int pieces = stretched ? 9 : 1;
        for (int index = 0; index < pieces; ++index) {
            QSGImageNode *piece = window()->createImageNode();
            piece->setTexture(node->texture.get());
            piece->setFiltering(QSGTexture::Linear);
            node->appendChildNode(piece);
        }
    }

    const QRectF area(-margin, m_offsetY - margin, width() + 2 * margin, height() + 2 * margin);
    auto *piece = static_cast<QSGImageNode *>(node->firstChild());
    if (!stretched) {
        piece->setRect(area);
        piece->setSourceRect(QRectF(QPointF(0, 0), picture.size()));
        return node;
    }
    // Target rectangles are in item units, source rectangles in picture pixels, hence the scaled
    // corner.
    const qreal pixelCorner = corner * scale;
    const auto targetColumns = spans(area.x(), area.width(), corner);
    const auto targetRows = spans(area.y(), area.height(), corner);
    const auto sourceColumns = spans(0, picture.width(), pixelCorner);
    const auto sourceRows = spans(0, picture.height(), pixelCorner);
    // The pieces are visited in child order, row by row, and must number nine here.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            piece->setRect(QRectF(targetColumns[column].first, targetRows[row].first, targetColumns[column].second,
                                  targetRows[row].second));
            piece->setSourceRect(QRectF(sourceColumns[column].first, sourceRows[row].first,
                                        sourceColumns[column].second, sourceRows[row].second));
            piece = static_cast<QSGImageNode *>(piece->nextSibling());
        }
    }
    return node;
}
