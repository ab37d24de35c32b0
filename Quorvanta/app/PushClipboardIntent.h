#pragma once

#include "platform/actions/ShortcutActions.h"

#include <qcoro/qcorotask.h>

// "클립보드를 휴대폰으로": sends the computer's clipboard to the phone, and says what became of it.
class PushClipboardIntent
{
public:
    static QCoro::Task<PushClipboardAnswer> perform();
};
