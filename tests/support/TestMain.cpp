#include "support/GLibCriticalCheck.h"

#include <gtest/gtest.h>

#ifdef QUORVANTA_TEST_GUI
// The application object the app itself has: code and Qt Test helpers built with widgets take
// qApp for a QApplication.
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char **argv)
{
    GLibCriticalCheck::install();
    TestApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
