/*
 * Times the forwarding of one camera frame from a producer to the output, all on one thread. A
 * socket pair joins a test producer to a real SinkSession, which feeds a real device source; only
 * the output and the event loop are replaced. With no loop running, the benchmark calls
 * readPending itself after the producer has written.
 */
#include "CameraFrameOutput.h"
#include "EventLoop.h"
#include "FrameLayout.h"
#include "QuorvantaCameraDeviceSource.h"
#include "SinkSession.h"
#include "TestSinkProducer.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <vector>

namespace {

// Stands in for the PipeWire buffer the source stream copies each frame into.
class CopyingFrameOutput : public CameraFrameOutput {
public:
    bool sendFrame(std::span<const uint8_t> frame, uint64_t, uint64_t) override
    {
        std::memcpy(m_destination.data(), frame.data(), frame.size());
        // Keeps the compiler from dropping a copy whose result is never read.
        benchmark::ClobberMemory();
        return true;
    }

private:
    std::vector<uint8_t> m_destination = std::vector<uint8_t>(FrameLayout::frameSize);
};

// Returns null watches and drops the callbacks, so no timer or socket event runs during the
// measurement.
class NoTimers : public EventLoop {
public:
    std::unique_ptr<Watch> watchReadable(int, std::function<void()>) override { return nullptr; }
    std::unique_ptr<Watch> repeatEvery(std::chrono::nanoseconds, std::function<void()>) override { return nullptr; }
    std::unique_ptr<Watch> runAfter(std::chrono::nanoseconds, std::function<void()>) override { return nullptr; }
};

// One frame from the producer's shared buffer through the sink socket into the source's buffer,
// answered with its release: the program's whole per-frame path except PipeWire's own queueing.
void BM_ForwardSinkFrame(benchmark::State &state)
{
    constexpr uint32_t bufferCount = 6;
    int pair[2];
    socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair);
    // With a blocking socket, a read that finds nothing queued would stall the thread that also
    // has to play the producer.
    fcntl(pair[0], F_SETFL, O_NONBLOCK);
    NoTimers loop;
    CopyingFrameOutput output;
    QuorvantaCameraDeviceSource device(output, loop, [] { return uint64_t(1); });
    // Does by hand what the source stream does when a reader starts streaming.
    device.sourceStarted();
    SinkSession session(UniqueFd(pair[0]), SinkClient{}, device);
    TestSinkProducer producer(pair[1]);

    producer.sendHello();
    for (uint32_t id = 0; id < bufferCount; ++id) {
        producer.addBuffer(id);
        // Writing each buffer up front keeps first-touch page faults out of the timing. The fill
        // values run from 0 to 200, so they fit in a byte.
        std::memset(producer.buffer(id), int(id * 40), TestSinkProducer::frameSize);
    }
    session.readPending();
    producer.readWelcome();

    uint64_t sequence = 0;
    for (auto _ : state) {
        // Buffers are used in turn: sequence 7 sends buffer 1. Reading the release before the next
        // round keeps one frame in flight.
        producer.sendFrame(uint32_t(sequence % bufferCount), sequence, 1'000'000'000);
        session.readPending();
        producer.readFrameDone();
        ++sequence;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(FrameLayout::frameSize));
}
BENCHMARK(BM_ForwardSinkFrame)->Iterations(300)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace
