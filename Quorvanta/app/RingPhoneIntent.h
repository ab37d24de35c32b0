#pragma once

#include <qcoro/qcorotask.h>

// "휴대폰 벨 울리기": rings the phone through the running application's bridge.
class RingPhoneIntent
{
public:
    static QCoro::Task<> perform();
};
