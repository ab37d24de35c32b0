#pragma once

#include <QEasingCurve>
#include <QList>

// A damped spring's step response, given like the design's springs: the response (the period of
// the undamped oscillation, in seconds) and the damping fraction (1 = critically damped). It is
// played as an ordinary animation: a duration until the spring has settled, and an easing curve.
class SpringCurve
{
public:
    SpringCurve(double response, double dampingFraction);

    // Progress from 0 to 1 (overshooting when under-damped) after the given time.
    double valueAt(double seconds) const;
    // Time until the spring stays within 0.1 % of its target.
    int durationMilliseconds() const;
    // The response over the duration as a cubic Bézier spline: [c1x, c1y, c2x, c2y, x, y, ...].
    QList<qreal> bezierCurve() const;
    QEasingCurve easingCurve() const;

private:
    double slopeAt(double seconds) const;
    bool settledAt(int millisecond) const;
    // For an oscillating spring, a time after which its swings all stay within the tolerance.
    double envelopeSettledSeconds() const;

    double m_angularFrequency;
    double m_dampingFraction;
};
