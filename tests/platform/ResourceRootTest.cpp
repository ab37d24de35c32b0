/*
 * Checks how the resource root is found through the process-wide QUORVANTA_RESOURCES variable,
 * which each test sets or clears before asking for the path.
 */
#include "platform/ResourceRoot.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ResourceRootTest, EnvironmentOverrideNamesTheRoot)
{
    QTemporaryDir folder;
    qputenv("QUORVANTA_RESOURCES", folder.path().toUtf8());
    EXPECT_EQ(ResourceRoot::path(), QDir(folder.path()).absolutePath());

    // An override naming a folder that does not exist gives an empty path.
    qputenv("QUORVANTA_RESOURCES", folder.filePath(QStringLiteral("missing")).toUtf8());
    EXPECT_TRUE(ResourceRoot::path().isEmpty());
    qunsetenv("QUORVANTA_RESOURCES");
}

TEST(ResourceRootTest, BuildTreeHasTheInstalledLayout)
{
    qunsetenv("QUORVANTA_RESOURCES");
    EXPECT_EQ(ResourceRoot::path(),
              QDir(qEnvironmentVariable("QUORVANTA_BUILD_DIR") + QStringLiteral("/share/quorvanta")).canonicalPath());
}

} // namespace
