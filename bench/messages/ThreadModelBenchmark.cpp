// A 10,000-message thread on the main thread: the records become rows (each marked when it
// begins a day), the rows a screen shows read their labels, and a sent message is appended.
// Each step must stay far inside a frame (16 ms); the whole load inside 100 ms.
#include "messages/ConversationListModel.h"
#include "messages/ConversationText.h"
#include "messages/ThreadModel.h"

#include <benchmark/benchmark.h>

namespace {

QList<SmsMessage> longThread(int count)
{
    QList<SmsMessage> messages;
    messages.reserve(count);
    const double start = 1.7e12;
    for (int index = 0; index < count; ++index) {
        QList<MmsAttachment> attachments;
        if (index % 50 == 0)
            attachments.append({QStringLiteral("p%1").arg(index), QStringLiteral("image/jpeg")});
        // About twenty messages a day.
        messages.append({QString::number(index), QStringLiteral("메시지 본문 %1 [Web발신] 내용").arg(index),
                         start + index * 4.3e6, index % 3 == 0, attachments});
    }
    return messages;
}

void loadThread(benchmark::State &state)
{
    const QList<SmsMessage> messages = longThread(int(state.range(0)));
    for (auto _ : state) {
        ThreadModel model;
        model.setMessages(messages);
        benchmark::DoNotOptimize(model.count());
    }
}
BENCHMARK(loadThread)->Arg(10000)->Unit(benchmark::kMillisecond);

// The rows a screenful of bubbles reads after a load: the newest thirty, the first rows.
void readVisibleRows(benchmark::State &state)
{
    ThreadModel model;
    model.setMessages(longThread(10000));
    const QList<int> roles{ThreadModel::BodyRole, ThreadModel::OutgoingRole, ThreadModel::ImagePartsRole,
                           ThreadModel::StartsDayRole, ThreadModel::DayLabelRole, ThreadModel::TimeLabelRole};
    for (auto _ : state) {
        for (int row = 0; row < 30; ++row) {
            for (int role : roles)
                benchmark::DoNotOptimize(model.data(model.index(row), role));
        }
    }
}
BENCHMARK(readVisibleRows)->Unit(benchmark::kMicrosecond);

void appendSentMessage(benchmark::State &state)
{
    const QList<SmsMessage> messages = longThread(10000);
    ThreadModel model;
    model.setMessages(messages);
    QList<SmsMessage> withLocal = messages;
    withLocal.append(SmsMessage::localOutgoing(QStringLiteral("지금 가요")));
    for (auto _ : state) {
        state.PauseTiming();
        model.setMessages(messages);
        state.ResumeTiming();
        model.setMessages(withLocal);
    }
}
BENCHMARK(appendSentMessage)->Unit(benchmark::kMillisecond);

void searchKeystroke(benchmark::State &state)
{
    QList<SmsConversation> conversations;
    for (int index = 0; index < 2000; ++index)
        conversations.append({QString::number(index), QStringLiteral("0101234%1").arg(index, 4, 10, QLatin1Char('0')),
                              index % 2 ? std::optional<QString>(QStringLiteral("Kim %1").arg(index)) : std::nullopt,
                              QStringLiteral("[Web발신] 택배가 도착했어요\n%1").arg(index), 1.7e12, 0});
    const QStringList queries{"k", "ki", "kim 1", "택배", "010-1234", ""};
    qsizetype next = 0;
    for (auto _ : state) {
        const QString &query = queries[next++ % queries.size()];
        int found = 0;
        for (const SmsConversation &conversation : conversations)
            found += ConversationText::matches(conversation, query);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(searchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
