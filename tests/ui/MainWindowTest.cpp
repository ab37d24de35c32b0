#include "QuickScene.h"

#include "ui/NavigationModel.h"

#include <gtest/gtest.h>

TEST(MainWindowTest, Screenshot)
{
    NavigationModel navigation({});
    QuickScene scene(QSize(1100, 720));
    QQuickItem *root = scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Ui\nMainWindow {}"),
                                  {{QStringLiteral("navigation"), QVariant::fromValue(&navigation)}});
    ASSERT_NE(root, nullptr);
    QuickScene::settle(500);
    scene.grab().save(QStringLiteral("/tmp/mainwindow.png"));
}
