#pragma once

#include "adb/DeviceManager.h"

#include <QObject>
#include <QtQml/qqml.h>

// The adb device manager as a QML type of the application module, reached as
// AppDelegate.deviceManager.
struct DeviceManagerForeign
{
    Q_GADGET
    QML_FOREIGN(DeviceManager)
    QML_NAMED_ELEMENT(DeviceManager)
    QML_UNCREATABLE("Created by the application delegate")
};
