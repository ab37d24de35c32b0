// Replies as the socket hands them over (text), decoded into frames and then records: the
// largest message the bridge accepts (32 MiB, mostly a base64 picture) and a long thread.
// Budgets: 150 ms and 50 ms. Messages are decoded on the socket's own thread (BridgeSocket), so
// these figures are that thread's time, not main-thread time.
#include "bridge/BridgeFrame.h"
#include "bridge/BridgeSocket.h"
#include "bridge/NotificationRecord.h"
#include "bridge/PayloadReader.h"
#include "bridge/SmsConversation.h"
#include "bridge/SmsMessage.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <benchmark/benchmark.h>

namespace {

// A notification list whose one entry carries a picture filling the message to 32 MiB.
QString largestPictureReply()
{
    const QByteArray head = R"({"type":"notif.list","id":"6F1C2A34-0000-4000-8000-000000000001","payload":{"notifications":[)"
                            R"({"key":"0|com.kakao.talk|1","package":"com.kakao.talk","app":"카카오톡","title":"사진",)"
                            R"("text":"사진을 보냈습니다.","postTime":1733900000000,"canReply":true,"icon":")";
    const QByteArray tail = R"("}]}})";
    const qsizetype pictureSize = BridgeSocket::maximumMessageSize - head.size() - tail.size();
    QByteArray picture = QByteArray(pictureSize / 4 * 3, '\x5a').toBase64();
    picture.resize(pictureSize, 'A');
    return QString::fromUtf8(head + picture + tail);
}

QString threadReply(int messages)
{
    QJsonArray list;
    for (int index = 0; index < messages; ++index) {
        QJsonObject message{{"id", QString::number(100000 + index)},
                            {"body", QStringLiteral("메시지 %1: 오늘 저녁에 시간 괜찮아? 7시에 역 앞에서 보자").arg(index)},
                            {"date", 1733900000000.0 + index * 60000.0},
                            {"outgoing", index % 3 == 0}};
        if (index % 50 == 0)
            message.insert("attachments", QJsonArray{QJsonObject{{"partId", QString::number(index)}, {"contentType", "image/jpeg"}}});
        list.append(message);
    }
    const QJsonObject frame{{"type", "sms.messages"}, {"id", "6F1C2A34-0000-4000-8000-000000000002"},
                            {"payload", QJsonObject{{"messages", list}}}};
    return QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact));
}

template<typename Decode>
void decodeReply(benchmark::State &state, const QString &text, const QString &listKey, Decode decode)
{
    for (auto _ : state) {
        const auto frame = BridgeFrame::decode(text.toUtf8());
        const auto records = PayloadReader::decodeList(*PayloadReader::objectList(frame->payload, listKey), decode);
        benchmark::DoNotOptimize(records);
    }
    state.counters["bytes"] = double(text.toUtf8().size());
}

void largestPictureReplyToRecords(benchmark::State &state)
{
    static const QString text = largestPictureReply();
    decodeReply(state, text, QStringLiteral("notifications"), NotificationRecord::decode);
}

void longThreadReplyToRecords(benchmark::State &state)
{
    static const QString text = threadReply(5000);
    decodeReply(state, text, QStringLiteral("messages"), SmsMessage::decode);
}

} // namespace

BENCHMARK(largestPictureReplyToRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(longThreadReplyToRecords)->Unit(benchmark::kMillisecond);
