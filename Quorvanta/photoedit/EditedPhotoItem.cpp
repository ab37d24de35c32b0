/*
 * Draws the model's display image as one scene graph node. A model change schedules a repaint, and
 * updatePaintNode() compares revision numbers to decide whether a new texture is needed.
 */
#include "photoedit/EditedPhotoItem.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

EditedPhotoItem::EditedPhotoItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
}

void EditedPhotoItem::setModel(PhotoPreviewModel *model)
{
    if (m_model == model)
        return;
    // Otherwise the previous model would go on triggering repaints of this item.
    disconnect(m_imageConnection);
    m_model = model;
    if (model)
        m_imageConnection = connect(model, &PhotoPreviewModel::imageChanged, this, &QQuickItem::update);
    // Revisions of two models cannot be compared, so this forces a new texture.
    m_shownRevision = -1;
    update();
    emit modelChanged();
}

QSGNode *EditedPhotoItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QImage image = m_model ? m_model->displayImage() : QImage();
    if (image.isNull() || width() <= 0 || height() <= 0) {
        delete oldNode;
        m_shownRevision = -1;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node) {
        node = window()->createImageNode();
        // Makes the node free its texture, including the old one when a new one is set.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    if (m_shownRevision != m_model->imageRevision()) {
        node->setTexture(window()->createTextureFromImage(image));
        m_shownRevision = m_model->imageRevision();
    }
    node->setRect(boundingRect());
    return node;
}
