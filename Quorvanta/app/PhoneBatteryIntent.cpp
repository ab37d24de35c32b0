#include "app/PhoneBatteryIntent.h"

#include "app/AppDelegate.h"

QCoro::Task<PhoneBatteryAnswer> PhoneBatteryIntent::perform()
{
    AppDelegate *delegate = AppDelegate::shared();
    co_return answerFor(delegate ? delegate->bridge()->battery() : std::nullopt);
}

// The level is placed with arg(), never through a printf format: the text holds a literal "%".
PhoneBatteryAnswer PhoneBatteryIntent::answerFor(std::optional<int> level)
{
    if (!level || *level < 0)
        return {0, tr("휴대폰이 연결되어 있지 않아요.")};
    return {*level, tr("휴대폰 배터리는 %1%예요.").arg(*level)};
}
