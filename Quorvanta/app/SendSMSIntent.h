#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

// "문자 보내기": sends a text message through the phone; true only when the phone confirms.
class SendSMSIntent
{
public:
    static QCoro::Task<bool> perform(QString recipient, QString body);
};
