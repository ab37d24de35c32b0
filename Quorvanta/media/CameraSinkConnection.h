#pragma once

#include <QString>

#include <tl/expected.hpp>

#include <array>
#include <cstdint>
#include <memory>

// The producer's end of the camera program's sink socket: Hello and Welcome, six shared
// NV12 buffers (sealed memfds) handed over once, then one Frame per picture, each buffer
// in flight until its FrameDone. Frames are written straight into the shared buffers.
// Not thread-safe: its owner serialises the calls.
class CameraSinkConnection
{
public:
    static constexpr int bufferCount = 6;

    ~CameraSinkConnection();
    CameraSinkConnection(const CameraSinkConnection &) = delete;
    CameraSinkConnection &operator=(const CameraSinkConnection &) = delete;

    // Connects and sets up the buffers; blocks up to `timeoutMs` for the Welcome. The error
    // text is for the log.
    static tl::expected<std::unique_ptr<CameraSinkConnection>, QString> open(const QString &socketPath,
                                                                              int timeoutMs = 2000);
    // $XDG_RUNTIME_DIR/quorvanta-camera.sock
    static QString defaultSocketPath();

    // A buffer not in flight (after reading the answers that arrived), or -1 when all are.
    int freeBuffer();
    uint8_t *bufferData(int id) { return m_buffers[size_t(id)]; }
    // False when the program is gone: the connection is then useless.
    bool sendFrame(int id, uint64_t ptsNs);
    bool isBroken() const { return m_broken; }
    // Frames the program said it forwarded to a reader.
    uint64_t forwardedFrames() const { return m_forwarded; }

private:
    CameraSinkConnection() = default;
    tl::expected<void, QString> handshake(int timeoutMs);
    tl::expected<void, QString> addBuffers();
    void readAnswers();

    int m_socket = -1;
    std::array<uint8_t *, bufferCount> m_buffers{};
    std::array<bool, bufferCount> m_inFlight{};
    uint64_t m_sequence = 0;
    uint64_t m_forwarded = 0;
    bool m_broken = false;
};
