/*
 * Tests the session that serves one sink producer, over a real socket pair but with a hand-driven
 * event loop and an output that records frames. A test typically queues packets at the producer's
 * end, calls readPending() once to have them handled on the same thread, and then reads the
 * answers back from the producer's end. The usual order is hello, welcome, buffers, frames. The
 * fixture's objects share one device, while the protocol test builds everything anew for each
 * violation.
 */
#include "FakeEventLoop.h"
#include "QuorvantaCameraDeviceSource.h"
#include "RecordingFrameOutput.h"
#include "SinkSession.h"
#include "TestSinkProducer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sys/socket.h>

namespace {

class SinkSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SOCK_SEQPACKET keeps packet boundaries, so one send is one message. Both ends are
        // non-blocking because a single thread plays both sides and would hang if a send or
        // receive had to wait for the other.
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair), 0);
        session = std::make_unique<SinkSession>(UniqueFd(pair[0]), SinkClient{4321, 1000}, device);
        producer = std::make_unique<TestSinkProducer>(pair[1]);
        device.sourceStarted();
    }

    // Takes the session through the handshake. The welcome is read off here so that a later
    // readFrameDone() finds a frame answer at the head of the queue.
    void startSink()
    {
        ASSERT_TRUE(producer->sendHello());
        ASSERT_TRUE(session->readPending());
        ASSERT_TRUE(producer->readWelcome());
    }

    // Declaration order matters: the device holds on to the output and the loop, and the session
    // to the device, so reverse destruction takes the users away first.
    FakeEventLoop loop;
    RecordingFrameOutput output;
    // The clock is fixed at 777, which lets a test tell the time of forwarding from the frame's
    // own timestamp.
    QuorvantaCameraDeviceSource device{output, loop, [] { return uint64_t(777); }};
    std::unique_ptr<SinkSession> session;
    std::unique_ptr<TestSinkProducer> producer;
};

TEST_F(SinkSessionTest, HelloStartsTheSinkAndIsAnsweredWithTheQueueShape)
{
    ASSERT_TRUE(producer->sendHello());
    ASSERT_TRUE(session->readPending());

    const auto welcome = producer->readWelcome();
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->version, 1u);
    EXPECT_EQ(welcome->queueSize, 6u);
    EXPECT_EQ(welcome->buffersRequiredForStartup, 1u);
    EXPECT_TRUE(device.sinkActive());
    EXPECT_EQ(device.sinkClient()->pid, 4321);
    EXPECT_FALSE(device.placeholderRunning());
}

TEST_F(SinkSessionTest, FramesInSharedBuffersReachTheSourceUnchangedAndAreReleased)
{
    startSink();
    ASSERT_TRUE(producer->addBuffer(0));
    // Id 5 is the highest one in a queue of six.
    ASSERT_TRUE(producer->addBuffer(5));
    // The pattern runs through all 256 byte values before repeating, so shifted or partly copied
    // data fails the comparison. For example, index 37 gives 259, stored as 3.
    for (std::size_t index = 0; index < TestSinkProducer::frameSize; ++index)
        producer->buffer(5)[index] = uint8_t(index * 7);

    ASSERT_TRUE(producer->sendFrame(5, 99, 1'234'567'890'123));
    ASSERT_TRUE(session->readPending());

    ASSERT_EQ(output.sent.size(), 1u);
    EXPECT_EQ(std::memcmp(output.sent[0].bytes.data(), producer->buffer(5), TestSinkProducer::frameSize), 0);
    // The default timescale is a billion ticks per second, so the value sent is already in
    // nanoseconds and must come out unchanged.
    EXPECT_EQ(output.sent[0].hostTimeNs, 1'234'567'890'123u);
    const auto done = producer->readFrameDone();
    ASSERT_TRUE(done);
    EXPECT_EQ(done->bufferId, 5u);
    EXPECT_EQ(done->sequence, 99u);
    EXPECT_EQ(done->status, 0u);
    EXPECT_EQ(done->hostTimeNs, 777u);
}

TEST_F(SinkSessionTest, FrameWithInvalidTimeIsReleasedAsDroppedAndTheSessionGoesOn)
{
    startSink();
    ASSERT_TRUE(producer->addBuffer(0));

    // The first frame has a timescale of 0, the second a negative time. Both are queued before one
    // readPending(), and each must get its own answer with status 2.
    ASSERT_TRUE(producer->sendFrame(0, 1, 1, 0));
    ASSERT_TRUE(producer->sendFrame(0, 2, -1));
    ASSERT_TRUE(session->readPending());

    EXPECT_EQ(producer->readFrameDone()->status, 2u);
    EXPECT_EQ(producer->readFrameDone()->status, 2u);
    EXPECT_TRUE(output.sent.empty());
    EXPECT_TRUE(device.sinkActive());
}

// The camera node had no free buffer: the frame did not go out and must not be reported
// as forwarded; the next frame with a free buffer does go out.
TEST_F(SinkSessionTest, FrameSkippedForWantOfACameraBufferIsReportedAsSkipped)
{
    startSink();
    ASSERT_TRUE(producer->addBuffer(0));

    output.buffersFree = false;
    ASSERT_TRUE(producer->sendFrame(0, 1, 1'000));
    ASSERT_TRUE(session->readPending());
    const auto skipped = producer->readFrameDone();
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->status, 3u);
    // Nothing was forwarded, so the answer carries 0 instead of the clock's 777.
    EXPECT_EQ(skipped->hostTimeNs, 0u);

    output.buffersFree = true;
    ASSERT_TRUE(producer->sendFrame(0, 2, 2'000));
    ASSERT_TRUE(session->readPending());
    EXPECT_EQ(producer->readFrameDone()->status, 0u);
    EXPECT_EQ(output.sent.size(), 1u);
}

// The producer that is dropped for these learns nothing from the socket: the log must say why.
TEST_F(SinkSessionTest, DroppedProducerIsLoggedWithTheReason)
{
    // Here run returns whether the session wants to go on; every case is expected to end with
    // false.
    struct Case {
        const char *reason;
        std::function<bool(SinkSession &, TestSinkProducer &)> run;
    };
    const Case cases[] = {
        {"empty packet",
         [](SinkSession &session, TestSinkProducer &producer) {
             producer.sendRaw({});
             return session.readPending();
         }},
        // Frames keep coming but their answers are never read, until no answer fits.
        {"stopped reading its answers",
         [](SinkSession &session, TestSinkProducer &producer) {
             // The session takes each frame at once while its answers pile up unread. The limit
             // only bounds the loop: a session that never gave up would reach it, return true and
             // fail the test.
             for (uint64_t sequence = 1; sequence < 10'000; ++sequence) {
                 if (!producer.sendFrame(0, sequence, 1'000) || !session.readPending())
                     return false;
             }
             return true;
         }},
    };
    for (const Case &testCase : cases) {
        // Runs again after the framework's own call, giving each case a new socket pair, session
        // and producer; the device and the output carry over.
        SetUp();
        startSink();
        ASSERT_TRUE(producer->addBuffer(0));
        output.buffersFree = false; // no frame copies kept while the answers pile up
        testing::internal::CaptureStderr();
        const bool goesOn = testCase.run(*session, *producer);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(goesOn) << testCase.reason;
        EXPECT_NE(log.find("pid 4321 dropped: " + std::string(testCase.reason)), std::string::npos)
            << testCase.reason << ": " << log;
    }
}

TEST_F(SinkSessionTest, EndOfConnectionStopsTheSinkAndBringsThePlaceholderBack)
{
    startSink();
    // Destroying the producer closes its socket, which the session sees as end of stream.
    producer.reset();

    EXPECT_FALSE(session->readPending());
    session.reset();
    EXPECT_FALSE(device.sinkActive());
    EXPECT_TRUE(device.placeholderRunning());
}

TEST(SinkSessionProtocolTest, MessagesOutsideTheProtocolEndTheSession)
{
    struct Case {
        const char *name;
        std::function<void(TestSinkProducer &)> send;
    };
    // Cases that start with this get past the handshake, so the refusal falls on the packet after
    // it. Buffer id 6, for instance, is the first one outside the queue of six.
    const auto hello = [](TestSinkProducer &producer) { producer.sendHello(); };
    const Case cases[] = {
        {"frame before hello", [](TestSinkProducer &p) { p.sendFrame(0, 1, 1); }},
        {"unknown type", [](TestSinkProducer &p) { p.sendRaw({9, 0, 0, 0}); }},
        {"short packet", [](TestSinkProducer &p) { p.sendRaw({1, 0}); }},
        {"oversized packet", [](TestSinkProducer &p) { p.sendRaw(std::vector<uint8_t>(200, 1)); }},
        {"other protocol version", [](TestSinkProducer &p) { p.sendHello(2); }},
        {"other frame size", [](TestSinkProducer &p) { p.sendHello(1, 1280, 720); }},
        {"second hello", [&](TestSinkProducer &p) { hello(p); p.sendHello(); }},
        {"buffer id beyond the queue", [&](TestSinkProducer &p) { hello(p); p.addBuffer(6); }},
        {"buffer not sealed",
         [&](TestSinkProducer &p) { hello(p); p.addBuffer(0, TestSinkProducer::frameSize, false); }},
        {"buffer smaller than a frame", [&](TestSinkProducer &p) { hello(p); p.addBuffer(0, 4096); }},
        {"frame in an unknown buffer", [&](TestSinkProducer &p) { hello(p); p.sendFrame(3, 1, 1); }},
    };
    for (const Case &testCase : cases) {
        FakeEventLoop loop;
        RecordingFrameOutput output;
        QuorvantaCameraDeviceSource device{output, loop, [] { return uint64_t(1); }};
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair), 0);
        {
            // The inner scope ends the producer and then the session before the device is checked.
            SinkSession session(UniqueFd(pair[0]), SinkClient{1, 1000}, device);
            TestSinkProducer producer(pair[1]);
            testCase.send(producer);
            EXPECT_FALSE(session.readPending()) << testCase.name;
        }
        EXPECT_FALSE(device.sinkActive()) << testCase.name;
        EXPECT_TRUE(output.sent.empty()) << testCase.name;
    }
}

} // namespace
