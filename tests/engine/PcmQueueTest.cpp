#include "engine/PcmQueue.h"

#include <gtest/gtest.h>

namespace {

QByteArray drain(PcmQueue &queue)
{
    const QByteArray rest = queue.front(queue.size()).toByteArray();
    queue.dropFront(rest.size());
    return rest;
}

} // namespace

// The read position only moves forward: a failed write (-1) or an oversized count never
// hands out bytes again or past the end, also after the buffer was compacted.
TEST(PcmQueue, dropsOnlyWhatWasTakenAndNeverReplays)
{
    PcmQueue queue;
    queue.append("abcdef");
    queue.dropFront(-1);
    EXPECT_EQ(queue.size(), 6);
    EXPECT_EQ(queue.front(2), "ab");

    queue.dropFront(4);
    queue.dropFront(-1);
    EXPECT_EQ(queue.front(10), "ef");

    queue.append("gh"); // compacts the consumed bytes away
    queue.dropFront(-1);
    EXPECT_EQ(queue.front(10), "efgh");

    queue.dropFront(100);
    EXPECT_EQ(queue.size(), 0);
    queue.append("ij");
    EXPECT_EQ(drain(queue), "ij");
}
