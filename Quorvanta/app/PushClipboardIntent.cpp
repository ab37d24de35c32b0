/*
 * Pushes the clipboard through the bridge and turns the outcome into a shortcut answer; without a
 * delegate the outcome is notConnected and nothing is sent.
 */
#include "app/PushClipboardIntent.h"

#include "app/AppDelegate.h"

QCoro::Task<PushClipboardAnswer> PushClipboardIntent::perform()
{
    using Outcome = ClipboardPush::Outcome;
    AppDelegate *delegate = AppDelegate::shared();
    const Outcome outcome = delegate ? co_await delegate->bridge()->pushMacClipboard() : Outcome::notConnected;
    co_return PushClipboardAnswer{outcome == Outcome::sent, ClipboardPush::description(outcome)};
}
