// The export texts of a large phone: 5,000 contacts, 5,000 calls and 20,000 messages in 200
// conversations. The screens build them before the save panel writes them; budget 100 ms each.
#include "bridge/BridgeExports.h"

#include <benchmark/benchmark.h>

namespace {

void contactsVCard(benchmark::State &state)
{
    // Each name holds a comma and a semicolon, which are separators in vCard text, so the export
    // meets special characters in every contact.
    QList<PhoneContact> contacts;
    for (int index = 0; index < 5000; ++index)
        contacts.append({QString::number(index), QStringLiteral("김철수, 회사; %1").arg(index),
                         QStringLiteral("010-%1").arg(10000000 + index), std::nullopt});
    for (auto _ : state)
        benchmark::DoNotOptimize(exportContactsVCard(contacts));
}

void callLogCsv(benchmark::State &state)
{
    QList<CallLogEntry> calls;
    for (int index = 0; index < 5000; ++index) {
        CallLogEntry entry;
        // Types cycle through 0 to 3, and names contain double quotes, which CSV has to double.
        // Calls are one minute apart in milliseconds, and durations carry a fraction: index 601
        // gives 1.5.
        entry.type = index % 4;
        entry.name = QStringLiteral("이름 \"%1\"").arg(index);
        entry.number = QStringLiteral("010%1").arg(index);
        entry.date = 1733900000000.0 + index * 60000.0;
        entry.duration = index % 600 + 0.5;
        calls.append(entry);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(exportCallLogCSV(calls));
}

void messagesCsv(benchmark::State &state)
{
    QList<SmsConversation> conversations;
    QHash<QString, QList<SmsMessage>> messages;
    for (int thread = 0; thread < 200; ++thread) {
        SmsConversation conversation;
        conversation.threadId = QString::number(thread);
        conversation.address = QStringLiteral("010%1").arg(thread);
        conversation.name = QStringLiteral("친구 %1").arg(thread);
        conversations.append(conversation);
        // operator[] creates the empty list on first use. The reference stays valid because the
        // hash is not touched again until the next thread.
        QList<SmsMessage> &list = messages[conversation.threadId];
        // 100 messages in each of 200 threads make the 20,000. Each body has a comma, quotes and a
        // line break, any of which forces a quoted CSV field.
        for (int index = 0; index < 100; ++index)
            list.append({QString::number(index), QStringLiteral("오늘 저녁, 7시에 \"역 앞\"에서\n보자 %1").arg(index),
                         1733900000000.0 + index * 60000.0, index % 2 == 0, {}});
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(exportMessagesCSV(conversations, messages));
}

} // namespace

// Shown in milliseconds so that the results read directly against the budget.
BENCHMARK(contactsVCard)->Unit(benchmark::kMillisecond);
BENCHMARK(callLogCsv)->Unit(benchmark::kMillisecond);
BENCHMARK(messagesCsv)->Unit(benchmark::kMillisecond);
