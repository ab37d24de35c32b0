#include "support/GLibCriticalCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#ifdef QUORVANTA_TEST_GUI
// The application object the app itself has: code and Qt Test helpers built with widgets take
// qApp for a QApplication.
#include <QApplication>
using TestApplication = QApplication;

namespace {
// Qt 6.4's Wayland client can deadlock while it tears its connection down: an event thread told
// to stop before it took up a read the main thread had just prepared leaves the other event
// thread waiting for that read for ever. Once the tests are over nothing is left to do: on
// Wayland the process ends without that teardown.
void endBeforeTheWaylandTeardown(int result)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    std::fflush(nullptr);
    std::_Exit(result);
}
} // namespace
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    GLibCriticalCheck::install();
    TestApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#ifdef QUORVANTA_TEST_GUI
    endBeforeTheWaylandTeardown(result);
#endif
    return result;
}
