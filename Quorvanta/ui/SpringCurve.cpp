#include "ui/SpringCurve.h"

#include <QPointF>

#include <cmath>
#include <limits>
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

bool SpringCurve::settledAt(int millisecond) const
{
    return std::abs(1.0 - valueAt(millisecond / 1000.0)) <= settleTolerance;
}

int SpringCurve::durationMilliseconds() const
{
    const int longest = int(longestSettleSeconds * 1000);
    // Without oscillation the distance to the target only shrinks: the first settled millisecond
    // ends the motion.
    if (m_dampingFraction >= 1.0) {
        for (int millisecond = 1; millisecond <= longest; ++millisecond) {
            if (settledAt(millisecond))
                return millisecond;
        }
        return longest + 1;
    }
    // An oscillating spring stays inside a decaying envelope: past the envelope's settling time
    // nothing is left to check, so the search runs back from there to the last unsettled moment.
    // One millisecond past the envelope's bound keeps rounding from moving the answer.
    const double searchStart = std::min(double(longest), std::ceil(envelopeSettledSeconds() * 1000.0) + 1);
    for (int millisecond = int(searchStart); millisecond > 0; --millisecond) {
        if (!settledAt(millisecond))
            return millisecond + 1;
    }
    return 1;
}

double SpringCurve::envelopeSettledSeconds() const
{
    const double decayRate = m_dampingFraction * m_angularFrequency;
    if (decayRate <= 0)
        return std::numeric_limits<double>::infinity();
    const double dampedFrequency = m_angularFrequency * std::sqrt(1.0 - m_dampingFraction * m_dampingFraction);
    const double amplitude = std::hypot(1.0, decayRate / dampedFrequency);
    return std::log(amplitude / settleTolerance) / decayRate;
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
