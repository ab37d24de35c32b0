#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// What the welcome screen asks outside the view: whether this is the user's first showing
// (which opens the onboarding guide by itself) and whether several networks slow the search.
class WelcomeSupport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit WelcomeSupport(QObject *parent = nullptr);

    static const QString guideShownKey;

    // True once per user: the first call marks the guide as shown at once and answers true.
    Q_INVOKABLE bool claimFirstShowing();
    // Two or more active IPv4 interfaces share a subnet.
    Q_INVOKABLE bool severalNetworks() const;
    // The step of the connection mark's link (0 ... 5) at this many seconds since 2001-01-01.
    Q_INVOKABLE static int linkPhase(double secondsSinceReferenceDate);
};
