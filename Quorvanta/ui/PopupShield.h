#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Holds a window's content and keeps pointer events from it wherever an open popup lies over
// the content: the whole window while a modal popup (a sheet, a dialog) is open, and the area
// a menu or other popup covers. Qt's own modality stops items under a popup, but not the input
// handlers of items (a TapHandler still fired under a sheet), so the content is not even
// looked at for such a point. Tooltips take no input and keep nothing away.
class PopupShield : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PopupShield(QQuickItem *parent = nullptr);

    bool contains(const QPointF &point) const override;

private:
    bool coveredByPopup(const QPointF &scenePoint) const;
};
