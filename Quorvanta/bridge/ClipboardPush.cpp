/*
 * Maps each outcome of a clipboard push to the translated sentence shown to the user.
 */
#include "bridge/ClipboardPush.h"

#include <QCoreApplication>

QString ClipboardPush::description(Outcome outcome)
{
    switch (outcome) {
    case Outcome::sent:
        return QCoreApplication::translate("ClipboardPush", "클립보드를 폰으로 보냈어요");
    case Outcome::nothingToSend:
        return QCoreApplication::translate("ClipboardPush", "보낼 내용이 없어요");
    case Outcome::secret:
        return QCoreApplication::translate("ClipboardPush", "비밀번호나 인증번호는 폰으로 보내지 않아요");
    case Outcome::unreadable:
        return QCoreApplication::translate(
            "ClipboardPush", "Wayland에서는 Quorvanta 창이 활성일 때만 클립보드를 읽을 수 있어요. 창에서 다시 보내 주세요");
    case Outcome::notConnected:
        return QCoreApplication::translate("ClipboardPush", "휴대폰이 연결되어 있지 않아요.");
    // Leaves the switch for the general failure text below it, which also covers a value outside
    // the enumerators. Without a default label, the compiler can warn when a new outcome has no
    // case.
    case Outcome::notTaken:
        break;
    }
    return QCoreApplication::translate("ClipboardPush", "클립보드를 보내지 못했어요");
}
