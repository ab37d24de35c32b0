/*
 * Builds the JSON state of a made-up phone and encodes plain pictures. companionState computes its
 * dates back from one reading of the clock, so the entries have the same age whenever a test runs,
 * and its parts refer to each other through thread ids, phone numbers and package names.
 * companionStateWithActions starts from that state and swaps the notification list for one with
 * action flags. Nothing is kept between calls.
 */
#include "DailyPhone.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QJsonArray>

namespace DailyPhone {

QByteArray picture(const QSize &size, QColor colour, const char *format)
{
    // RGB32 has no alpha channel, so a translucent colour comes out opaque.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format has to be named because a buffer has no file suffix to tell it from. A name that
    // no image writer knows leaves the array empty.
    image.save(&buffer, format);
    return bytes;
}

QJsonObject companionState()
{
    // Read once, so that dates meant to agree are equal to the millisecond. A double holds a
    // millisecond timestamp exactly, where a 32-bit int would overflow.
    const double now = double(QDateTime::currentMSecsSinceEpoch());
    const double hour = 3600000.0;
    const double day = 24 * hour;
    const auto thread = [](const char *id, const char *address, const char *name, const char *snippet, double date,
                           int unread) {
        return QJsonObject{{"threadId", id}, {"address", address}, {"name", name}, {"snippet", snippet},
                           {"date", date}, {"unread", unread}};
    };
    const auto message = [](const char *id, const char *body, double date, bool outgoing) {
        return QJsonObject{{"id", id}, {"body", body}, {"date", date}, {"outgoing", outgoing}, {"attachments", QJsonArray{}}};
    };
    // Takes an age instead of a date, unlike the other helpers: 0.1 * hour gives a postTime 360000
    // ms, or six minutes, before now.
    const auto notification = [now](const char *key, const char *package, const char *app, const char *title,
                                    const char *text, double ago) {
        return QJsonObject{{"key", key}, {"package", package}, {"app", app}, {"title", title}, {"text", text},
                           {"postTime", now - ago}};
    };
    const auto call = [](const char *number, const char *name, int type, double date, int duration) {
        return QJsonObject{{"number", number}, {"name", name}, {"type", type}, {"date", date}, {"duration", duration}};
    };
    // The parts must be changed together. Messages are keyed by threadId and run from oldest to
    // newest, and the last one repeats its thread's snippet and date: m3 and thread 1 both lie
    // half an hour back. Threads 3 to 5 have no entry under messages. A contact's number equals
    // the address of its thread and the number in calls, as 01023456789 does in all three. Only
    // contact c1 has further phones, an email, an organisation and a note of several lines; the
    // others carry just id, name and number.
    return QJsonObject{
        {"battery", 76},
        {"charging", false},
        {"threads", QJsonArray{thread("1", "01023456789", "김민지", "내일 점심 같이 먹을래?", now - 0.5 * hour, 2),
                               thread("2", "01098765432", "엄마", "집에 도착하면 연락해", now - 5 * hour, 0),
                               thread("3", "15881234", "", "[Web발신] 택배가 문 앞에 도착했습니다.", now - day, 0),
                               thread("4", "01055512345", "박서준", "회의 자료 보냈어요", now - 3 * day, 0),
                               thread("5", "01077778888", "이수민", "생일 축하해! 🎂", now - 20 * day, 1)}},
        {"messages", QJsonObject{{"1", QJsonArray{message("m1", "오늘 시간 돼?", now - 2 * hour, false),
                                                   message("m2", "응, 저녁에는 괜찮아 😊", now - 1.5 * hour, true),
                                                   message("m3", "내일 점심 같이 먹을래?", now - 0.5 * hour, false)}},
                                 {"2", QJsonArray{message("n1", "집에 도착하면 연락해", now - 5 * hour, false)}}}},
        {"notifications", QJsonArray{
            notification("k1", "com.kakao.talk", "카카오톡", "김민지", "내일 점심 같이 먹을래?", 0.1 * hour),
            notification("k2", "com.kakao.talk", "카카오톡", "가족방", "엄마: 저녁 뭐 먹을까?", 0.4 * hour),
            notification("k3", "com.kakao.talk", "카카오톡", "박서준", "회의 자료 확인 부탁드려요", 2 * hour),
            notification("c1", "com.coupang.mobile", "쿠팡", "배송 완료", "주문하신 상품이 문 앞에 도착했어요", 3 * hour),
            notification("c2", "com.coupang.mobile", "쿠팡", "오늘의 특가", "지금 확인해 보세요", 6 * hour),
            notification("s1", "com.samsung.android.calendar", "캘린더", "팀 회의", "오후 3:00 · 회의실 A", 8 * hour)}},
        {"calls", QJsonArray{call("01023456789", "김민지", 1, now - hour, 312),
                             call("01098765432", "엄마", 3, now - 4 * hour, 0),
                             call("0212345678", "", 2, now - day, 45)}},
        {"contacts", QJsonArray{QJsonObject{{"id", "c1"}, {"name", "김민지"}, {"number", "01023456789"},
                                            {"phones", QJsonArray{QJsonObject{{"value", "01023456789"}, {"label", "mobile"}},
                                                                  QJsonObject{{"value", "0212345678"}, {"label", "work"}}}},
                                            {"emails", QJsonArray{QJsonObject{{"value", "minji.kim@example.com"}, {"label", "work"}}}},
                                            {"org", "한빛출판"},
                                            {"note", "대학 동기. 생일은 3월 14일.\n땅콩 알레르기가 있어요.\n점심은 보통 12시 반에 먹어요.\n"
                                                     "회사 주소: 서울시 마포구 월드컵북로 12\n선물: 작년에 향수, 올해는 책"}},
                                QJsonObject{{"id", "c2"}, {"name", "엄마"}, {"number", "01098765432"}},
                                QJsonObject{{"id", "c3"}, {"name", "박서준"}, {"number", "01055512345"}},
                                QJsonObject{{"id", "c4"}, {"name", "이수민"}, {"number", "01077778888"}}}},
        {"apps", QJsonArray{QJsonObject{{"package", "com.kakao.talk"}, {"label", "카카오톡"}},
                            QJsonObject{{"package", "com.coupang.mobile"}, {"label", "쿠팡"}},
                            QJsonObject{{"package", "com.nhn.android.search"}, {"label", "네이버"}},
                            QJsonObject{{"package", "com.samsung.android.calendar"}, {"label", "캘린더"}}}},
        {"media", QJsonObject{{"hasSession", true}, {"playing", true}, {"title", "밤편지"}, {"artist", "아이유"},
                              {"album", "팔레트"}, {"app", "멜론"}}},
        {"dnd", QJsonObject{{"access", true}, {"filter", "all"}}},
    };
}

QJsonObject companionStateWithActions()
{
    // A copy with its own reading of the clock, so its dates differ slightly from those of an
    // earlier companionState call.
    QJsonObject state = companionState();
    QJsonArray notifications;
    // The loop works on copies of the values, so changed notifications are collected in a new
    // array, in their old order.
    for (const QJsonValue &value : state.value("notifications").toArray()) {
        QJsonObject notification = value.toObject();
        notification.insert("clearable", true);
        notification.insert("canActivate", true);
        // True for k1 to k3 and false for the other three, so both kinds appear in one list.
        notification.insert("canReply", notification.value("package").toString() == "com.kakao.talk");
        notifications.append(notification);
    }
    // Inserting under an existing key replaces its value, so the plain list is gone and the other
    // keys stay as they were.
    state.insert("notifications", notifications);
    return state;
}

} // namespace DailyPhone
