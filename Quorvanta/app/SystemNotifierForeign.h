#pragma once

#include "platform/notifier/SystemNotifier.h"

#include <QObject>
#include <QtQml/qqml.h>

// The platform's notifier as a QML type of the application module, reached as AppDelegate.notifier.
struct SystemNotifierForeign
{
    Q_GADGET
    QML_FOREIGN(SystemNotifier)
    QML_NAMED_ELEMENT(SystemNotifier)
    QML_UNCREATABLE("Created by the application delegate")
};
