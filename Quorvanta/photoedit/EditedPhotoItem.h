#pragma once

#include "photoedit/PhotoPreviewModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Shows the preview's picture stretched over the item (the view sizes it to the picture's aspect).
// The texture is made once per picture; zoom and pan only transform it.
class EditedPhotoItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PhotoPreviewModel *model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit EditedPhotoItem(QQuickItem *parent = nullptr);

    PhotoPreviewModel *model() const { return m_model; }
    void setModel(PhotoPreviewModel *model);

Q_SIGNALS:
    void modelChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;

private:
    QPointer<PhotoPreviewModel> m_model;
    QMetaObject::Connection m_imageConnection;
    int m_shownRevision = -1;
};
