#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The app's side of the sink socket, written from the protocol description alone (README.md),
// so the tests notice when the program and its description part ways.
class TestSinkProducer {
public:
    struct Welcome {
        uint32_t version;
        uint32_t queueSize;
        uint32_t buffersRequiredForStartup;
    };
    struct FrameDone {
        uint32_t bufferId;
        uint64_t sequence;
        uint64_t hostTimeNs;
        uint32_t status;
    };

    static constexpr std::size_t frameSize = 1920 * 1080 * 3 / 2;

    explicit TestSinkProducer(int connectedFd);
    ~TestSinkProducer();
    // Connects to the socket at path; the producer's fd() is -1 when that failed.
    static TestSinkProducer connectTo(const std::string &path);
    TestSinkProducer(TestSinkProducer &&other) noexcept;

    int fd() const { return m_fd; }
    bool sendHello(uint32_t version = 1, uint32_t width = 1920, uint32_t height = 1080);
    // Sends a memfd buffer; sealed against shrinking unless told otherwise.
    bool addBuffer(uint32_t bufferId, std::size_t size = frameSize, bool sealed = true);
    uint8_t *buffer(uint32_t bufferId);
    bool sendFrame(uint32_t bufferId, uint64_t sequence, int64_t ptsValue, int32_t ptsTimescale = 1'000'000'000);
    bool sendRaw(const std::vector<uint8_t> &packet);

    // The next packet (empty at end of stream), or none when nothing came in time.
    std::optional<std::vector<uint8_t>> readPacket(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    std::optional<Welcome> readWelcome();
    std::optional<FrameDone> readFrameDone();
    // True when the program closed the connection (possibly after a last packet).
    bool closedByPeer();

private:
    struct Mapped {
        uint32_t id;
        uint8_t *data;
        std::size_t size;
    };
    int m_fd = -1;
    std::vector<Mapped> m_buffers;
};
