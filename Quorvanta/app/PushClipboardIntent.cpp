#include "app/PushClipboardIntent.h"

#include "app/AppDelegate.h"

QCoro::Task<> PushClipboardIntent::perform()
{
    if (AppDelegate *delegate = AppDelegate::shared())
        co_await delegate->bridge()->pushMacClipboard();
}
