/*
 * Turns raw call data (a name, a number, a numeric type, a state string) into the words and
 * symbols of the screens. The functions keep no state of their own, so they can be called in any
 * order. The spam check works on the result of title(), so it judges the same text that the user
 * reads.
 */
#include "calls/CallPresentation.h"

#include "ui/TextHelpers.h"

#include <QCoreApplication>

QString CallPresentation::title(const QString &name, const QString &number)
{
    if (!name.isEmpty())
        return name;
    if (const auto badge = TextHelpers::emergencyAlertBadge(number))
        return badge->label;
    return TextHelpers::formatPhoneNumber(number);
}

bool CallPresentation::suspicious(const QString &name, const QString &number)
{
    // A non-empty name hides the number from this check; the number itself is judged only when
    // there is neither a name nor a badge.
    return TextHelpers::looksLikeSpam(title(name, number));
}

QString CallPresentation::typeWord(int type)
{
    switch (type) {
    case 2:
        return QCoreApplication::translate("CallPresentation", "발신");
    case 3:
        return QCoreApplication::translate("CallPresentation", "부재중");
    default:
        return QCoreApplication::translate("CallPresentation", "수신");
    }
}

QString CallPresentation::directionSymbol(int type)
{
    // A missed call (type 3) shares the incoming arrow.
    return type == 2 ? QStringLiteral("arrow.up.right") : QStringLiteral("arrow.down.left");
}

QString CallPresentation::stateText(const QString &state, bool incoming)
{
    // Only this state needs the direction: for an outgoing call it is the other side's phone that
    // rings.
    if (state == QLatin1String("ringing"))
        return incoming ? QCoreApplication::translate("CallPresentation", "수신 전화…")
                        : QCoreApplication::translate("CallPresentation", "벨 울리는 중…");
    if (state == QLatin1String("dialing"))
        return QCoreApplication::translate("CallPresentation", "발신 중…");
    if (state == QLatin1String("active"))
        return QCoreApplication::translate("CallPresentation", "통화 중");
    if (state == QLatin1String("holding"))
        return QCoreApplication::translate("CallPresentation", "대기 중");
    // An unknown state is shown as received, untranslated.
    return state;
}

bool CallPresentation::offersAnswer(const QString &state, bool incoming)
{
    return incoming && state == QLatin1String("ringing");
}

QString CallPresentation::labelName(const QString &label)
{
    if (label == QLatin1String("mobile"))
        return QCoreApplication::translate("CallPresentation", "휴대폰");
    if (label == QLatin1String("home"))
        return QCoreApplication::translate("CallPresentation", "집");
    if (label == QLatin1String("work"))
        return QCoreApplication::translate("CallPresentation", "직장");
    return QCoreApplication::translate("CallPresentation", "기타");
}
