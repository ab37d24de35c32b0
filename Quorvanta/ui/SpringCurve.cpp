#include "ui/SpringCurve.h"

#include <QPointF>

#include <cmath>
#include <numbers>

namespace {
constexpr double settleTolerance = 0.001;
constexpr double longestSettleSeconds = 10.0;
// Qt 6.4's Bézier easing has room for 10 segments and writes past them beyond that.
constexpr int splineSegments = 10;
constexpr double slopeStep = 1e-5;
} // namespace

SpringCurve::SpringCurve(double response, double dampingFraction)
    : m_angularFrequency(2.0 * std::numbers::pi / response)
    , m_dampingFraction(dampingFraction)
{
}

double SpringCurve::valueAt(double seconds) const
{
    const double omega = m_angularFrequency;
    const double zeta = m_dampingFraction;
    const double decay = std::exp(-zeta * omega * seconds);
    if (zeta < 1.0) {
        const double damped = omega * std::sqrt(1.0 - zeta * zeta);
        return 1.0 - decay * (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
    }
    if (zeta == 1.0)
        return 1.0 - decay * (1.0 + omega * seconds);
    const double rate = omega * std::sqrt(zeta * zeta - 1.0);
    return 1.0 - decay * (std::cosh(rate * seconds) + zeta * omega / rate * std::sinh(rate * seconds));
}

double SpringCurve::slopeAt(double seconds) const
{
    const double before = std::max(0.0, seconds - slopeStep);
    return (valueAt(seconds + slopeStep) - valueAt(before)) / (seconds + slopeStep - before);
}

int SpringCurve::durationMilliseconds() const
{
    int lastUnsettled = 0;
    for (int millisecond = 0; millisecond <= longestSettleSeconds * 1000; ++millisecond) {
        if (std::abs(1.0 - valueAt(millisecond / 1000.0)) > settleTolerance)
            lastUnsettled = millisecond;
    }
    return lastUnsettled + 1;
}

QList<qreal> SpringCurve::bezierCurve() const
{
    // Each segment is the cubic Hermite piece through two samples with their slopes, so the
    // curve follows the spring's overshoot and settling, not just its end points.
    const double duration = durationMilliseconds() / 1000.0;
    const double step = 1.0 / splineSegments;
    const auto pointAt = [&](double progress) { return valueAt(progress * duration); };
    const auto slopeOver = [&](double progress) { return slopeAt(progress * duration) * duration; };

    QList<qreal> curve;
    for (int segment = 0; segment < splineSegments; ++segment) {
        const double start = segment * step;
        const double end = start + step;
        const bool last = segment == splineSegments - 1;
        const double endValue = last ? 1.0 : pointAt(end);
        curve << start + step / 3 << pointAt(start) + slopeOver(start) * step / 3
              << end - step / 3 << endValue - slopeOver(end) * step / 3
              << end << endValue;
    }
    return curve;
}

QEasingCurve SpringCurve::easingCurve() const
{
    QEasingCurve easing(QEasingCurve::BezierSpline);
    const QList<qreal> curve = bezierCurve();
    for (qsizetype index = 0; index + 5 < curve.size(); index += 6) {
        easing.addCubicBezierSegment(QPointF(curve[index], curve[index + 1]),
                                     QPointF(curve[index + 2], curve[index + 3]),
                                     QPointF(curve[index + 4], curve[index + 5]));
    }
    return easing;
}
