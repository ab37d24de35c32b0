#pragma once

#include "../ui/QuickScene.h"

#include <QElapsedTimer>
#include <QTest>

#include <functional>

// Builds one onboarding view offscreen: `type` with the given QML body, in a window of `size`.
inline QQuickItem *loadOnboarding(QuickScene &scene, const QString &type, const QString &body = {},
                                  const QVariantMap &properties = {})
{
    return scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Onboarding\n%1 { %2 }").arg(type, body),
                      properties);
}

// Runs the event loop until the condition holds or the time is up; answers the condition.
inline bool waitUntil(const std::function<bool()> &condition, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(10);
    }
    return true;
}

inline QString textOf(const QuickScene &scene, const QString &objectName, QQuickItem *under = nullptr)
{
    QQuickItem *item = scene.find(objectName, under);
    return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(objectName);
}

inline bool shown(const QuickScene &scene, const QString &objectName, QQuickItem *under = nullptr)
{
    QQuickItem *item = scene.find(objectName, under);
    return item && item->isVisible();
}
