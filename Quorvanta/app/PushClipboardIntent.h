#pragma once

#include <qcoro/qcorotask.h>

// "클립보드를 휴대폰으로": sends the computer's clipboard to the phone.
class PushClipboardIntent
{
public:
    static QCoro::Task<> perform();
};
