/*
 * Computes a spring's timing through `SpringCurve` and returns its duration and Bézier points as a
 * map that QML can read.
 */
#include "ui/Motion.h"

#include "ui/SpringCurve.h"

#include <QVariantList>

QVariantMap Motion::spring(double response, double dampingFraction)
{
    const SpringCurve curve(response, dampingFraction);
    QVariantList points;
    for (qreal point : curve.bezierCurve())
        points.append(point);
    return {{QStringLiteral("duration"), curve.durationMilliseconds()}, {QStringLiteral("curve"), points}};
}
