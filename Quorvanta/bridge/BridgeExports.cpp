/*
 * Builds the three export texts in memory, with CR LF between lines. Free text from the phone
 * passes through vCardValue() or csvField(), so a separator, quote or line break inside it cannot
 * change the structure of the output. Times and durations arrive as doubles and are reduced to
 * whole seconds. The vCard text ends with a line break, the CSV tables do not.
 */
#include "bridge/BridgeExports.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString crlf = QStringLiteral("\r\n");

// Backslashes first, so the ones the later steps add stay single. Every line break (CR LF, a lone
// CR or LF) becomes one backslash-n: a reader that ends lines at a bare CR must find no new property.
QString vCardValue(QString value)
{
    // The pair stands first among the alternatives, so CR LF is one match and gives one break, not
    // two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char(';'), QLatin1String("\\;"));
    value.replace(QLatin1Char(','), QLatin1String("\\,"));
    value.replace(lineBreak, QStringLiteral("\\n"));
    return value;
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: a"b becomes "a""b", while plain or empty text is returned as it is.
QString csvField(QString value)
{
    static const QString special = QStringLiteral(",\"\n\r");
    if (std::none_of(value.cbegin(), value.cend(), [](QChar c) { return special.contains(c); }))
        return value;
    value.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// Milliseconds since 1970 as UTC "yyyy-MM-ddTHH:mm:ssZ", whole seconds.
QString isoDate(double milliseconds)
{
    // Rounding down keeps times before 1970 in the right second: -500 ms gives -1, which is
    // 1969-12-31T23:59:59Z. Infinite or not-a-number input gives an empty field.
    const double seconds = std::floor(milliseconds / 1000);
    if (!std::isfinite(seconds))
        return {};
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC).toString(Qt::ISODate);
}

// Whole seconds toward zero; values past a 64-bit integer are clamped, not-a-number is 0.
qint64 wholeSeconds(double seconds)
{
    if (std::isnan(seconds))
        return 0;
    // 2^63 itself does not fit in qint64 and converting it would be undefined, so the range stops
    // at the double before it, 2^63 - 1024. In the normal range 61.9 gives 61.
    constexpr double limit = 9223372036854774784.0;  // the largest double below 2^63
    return qint64(std::trunc(std::clamp(seconds, -limit, limit)));
}

QString callType(qint64 type)
{
    switch (type) {
    case 1:
        return QStringLiteral("수신");
    case 2:
        return QStringLiteral("발신");
    case 3:
        return QStringLiteral("부재중");
    default:
        return QStringLiteral("기타");
    }
}

} // namespace

QString exportContactsVCard(const QList<PhoneContact> &contacts)
{
    QString text;
    for (const PhoneContact &contact : contacts) {
        text += QStringLiteral("BEGIN:VCARD") + crlf + QStringLiteral("VERSION:3.0") + crlf;
        // vCard 3.0 requires FN, so a contact without a name carries its number there.
        text += QStringLiteral("FN:") + vCardValue(contact.name.isEmpty() ? contact.number : contact.name) + crlf;
        if (!contact.number.isEmpty())
            text += QStringLiteral("TEL;TYPE=CELL:") + vCardValue(contact.number) + crlf;
        text += QStringLiteral("END:VCARD") + crlf;
    }
    return text;
}

QString exportCallLogCSV(const QList<CallLogEntry> &entries)
{
    // The header is added first, so an empty log still gives a one-line table.
    QStringList lines{QStringLiteral("유형,이름,번호,날짜,통화시간(초)")};
    for (const CallLogEntry &entry : entries) {
        // The type label, date and duration cannot hold a comma or a quote, so only the name and
        // number need csvField().
        lines.append(QStringList{callType(entry.type), csvField(entry.name.value_or(QString())), csvField(entry.number),
                                 isoDate(entry.date), QString::number(wholeSeconds(entry.duration))}
                         .join(QLatin1Char(',')));
    }
    return lines.join(crlf);
}

QString exportMessagesCSV(const QList<SmsConversation> &conversations,
                          const QHash<QString, QList<SmsMessage>> &messagesByThread)
{
    QStringList lines{QStringLiteral("대화상대,번호,방향,날짜,내용")};
    for (const SmsConversation &conversation : conversations) {
        // The address replaces only a missing name; a name that is present but empty stays empty.
        const QString contact = csvField(conversation.name.value_or(conversation.address));
        const QString address = csvField(conversation.address);
        for (const SmsMessage &message : messagesByThread.value(conversation.threadId)) {
            lines.append(QStringList{contact, address,
                                     message.outgoing ? QStringLiteral("보냄") : QStringLiteral("받음"),
                                     isoDate(message.date), csvField(message.body)}
                             .join(QLatin1Char(',')));
        }
    }
    return lines.join(crlf);
}
