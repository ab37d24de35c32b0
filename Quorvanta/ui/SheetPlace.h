#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Where sheets and dialogs lie: the window's content below its menu bar. A window's overlay spans
// the menu bar too; a sheet centred on it would cover the menu titles.
class SheetPlace : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The content area of the overlay's window, or the overlay itself outside a window.
    Q_INVOKABLE static QQuickItem *area(QQuickItem *overlay);
};
