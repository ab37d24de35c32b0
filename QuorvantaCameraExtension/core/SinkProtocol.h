#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <variant>

// Messages on the sink socket (SOCK_SEQPACKET, one message per packet, host byte order).
// README.md describes the exchange; these layouts must match it byte for byte.
namespace SinkProtocol {

inline constexpr uint32_t version = 1;
inline constexpr uint32_t fourccNV12 = 0x3231564e; // 'N' 'V' '1' '2'
inline constexpr uint32_t queueSize = 6;
inline constexpr uint32_t buffersRequiredForStartup = 1;

enum class MessageType : uint32_t {
    Hello = 1,
    AddBuffer = 2,
    Frame = 3,
    Welcome = 101,
    FrameDone = 102,
    Busy = 103,
};

struct Hello {
    uint32_t type;
    uint32_t version;
    uint32_t width;
    uint32_t height;
    uint32_t fourcc;
};

// Carries one memfd in SCM_RIGHTS.
struct AddBuffer {
    uint32_t type;
    uint32_t bufferId;
};

struct Frame {
    uint32_t type;
    uint32_t bufferId;
    uint64_t sequence;
    int64_t ptsValue;
    int32_t ptsTimescale;
    uint32_t reserved;
};

struct Welcome {
    uint32_t type;
    uint32_t version;
    uint32_t queueSize;
    uint32_t buffersRequiredForStartup;
};

struct FrameDone {
    uint32_t type;
    uint32_t bufferId;
    uint64_t sequence;
    uint64_t hostTimeNs;
    uint32_t status;
    uint32_t reserved;
};

struct Busy {
    uint32_t type;
};

static_assert(sizeof(Hello) == 20 && sizeof(AddBuffer) == 8 && sizeof(Frame) == 32);
static_assert(sizeof(Welcome) == 16 && sizeof(FrameDone) == 32 && sizeof(Busy) == 4);

using ProducerMessage = std::variant<Hello, AddBuffer, Frame>;

// A packet from the producer, or none when its type is unknown or its size is not that type's.
std::optional<ProducerMessage> decodeProducerMessage(std::span<const uint8_t> packet);

} // namespace SinkProtocol
