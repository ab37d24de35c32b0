#pragma once

#include "platform/actions/ShortcutActions.h"

#include <QCoreApplication>

#include <qcoro/qcorotask.h>

// "휴대폰 배터리 확인": the battery level the phone last reported, with a sentence about it.
class PhoneBatteryIntent
{
    Q_DECLARE_TR_FUNCTIONS(PhoneBatteryIntent)

public:
    static QCoro::Task<PhoneBatteryAnswer> perform();
    static PhoneBatteryAnswer answerFor(std::optional<int> level);
};
