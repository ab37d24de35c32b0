/*
 * Answers the welcome screen from a stored flag, the network interfaces and clock arithmetic.
 */
#include "onboarding/WelcomeSupport.h"

#include "pairing/NetworkInterfaces.h"
#include "platform/UserDefaults.h"

#include <cmath>

const QString WelcomeSupport::guideShownKey = QStringLiteral("onboardingGuideShown");

WelcomeSupport::WelcomeSupport(QObject *parent)
    : QObject(parent)
{
}

bool WelcomeSupport::claimFirstShowing()
{
    UserDefaults &defaults = UserDefaults::standard();
    if (defaults.boolValue(guideShownKey))
        return false;
    // Stored before answering, so a second call gives false.
    defaults.set(guideShownKey, true);
    return true;
}

bool WelcomeSupport::severalNetworks() const
{
    return !NetworkInterfaces::sharedSubnetGroups(NetworkInterfaces::all()).isEmpty();
}

int WelcomeSupport::linkPhase(double secondsSinceReferenceDate)
{
    constexpr double period = 0.3;
    constexpr double steps = 6;
    // 2.0 s is period 6, which wraps to step 0; -0.2 s is period -1, which the correction turns
    // into step 5.
    const double phase = std::fmod(std::floor(secondsSinceReferenceDate / period), steps);
    return int(phase < 0 ? phase + steps : phase);
}
