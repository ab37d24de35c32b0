#pragma once

#include "adb/DeviceManager.h"

#include <QTest>
#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

// One poll of the device manager, then the profiles it began reading: they are read after the
// poll ends, so phone names and ids are there only once they arrive.
inline void pollDevices(DeviceManager &manager)
{
    QCoro::waitFor(manager.refresh());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.readingProfiles(); }, 15000)) << "the phone profiles were never read";
}
