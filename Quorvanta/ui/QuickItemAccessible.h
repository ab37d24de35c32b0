#pragma once

#include <QtQuick/private/qaccessiblequickitem_p.h>

// What screen readers are told about a Qt Quick item: Qt's own description, plus the disabled
// state, which Qt 6.4 leaves out (a disabled button was read as enabled and sensitive).
class QuickItemAccessible : public QAccessibleQuickItem
{
public:
    explicit QuickItemAccessible(QQuickItem *item);

    QAccessible::State state() const override;

    // Puts this description in place of Qt's for every accessible item; call once the
    // application object exists.
    static void install();
};
