/*
 * Passes the message to the bridge and returns its verdict; without a delegate the answer is
 * false.
 */
#include "app/SendSMSIntent.h"

#include "app/AppDelegate.h"

QCoro::Task<bool> SendSMSIntent::perform(QString recipient, QString body)
{
    AppDelegate *delegate = AppDelegate::shared();
    if (!delegate)
        co_return false;
    co_return co_await delegate->bridge()->sendSms(recipient, body);
}
