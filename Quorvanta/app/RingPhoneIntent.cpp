/*
 * Awaits the bridge's ring request; without a delegate it finishes silently.
 */
#include "app/RingPhoneIntent.h"

#include "app/AppDelegate.h"

QCoro::Task<> RingPhoneIntent::perform()
{
    if (AppDelegate *delegate = AppDelegate::shared())
        co_await delegate->bridge()->ringPhone();
}
