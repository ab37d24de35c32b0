/*
 * Turns a raw packet into a typed message, choosing the type by its first four bytes.
 */
#include "SinkProtocol.h"

namespace SinkProtocol {
namespace {

template <typename Message>
std::optional<ProducerMessage> decodeAs(std::span<const uint8_t> packet)
{
    // The size must match exactly, so a Hello of 19 or 21 bytes is refused.
    if (packet.size() != sizeof(Message))
        return std::nullopt;
    Message message;
    // Copying avoids reading the struct through a byte pointer that may not be aligned for it.
    std::memcpy(&message, packet.data(), sizeof(Message));
    return message;
}

} // namespace

std::optional<ProducerMessage> decodeProducerMessage(std::span<const uint8_t> packet)
{
    uint32_t type = 0;
    if (packet.size() < sizeof(type))
        return std::nullopt;
    std::memcpy(&type, packet.data(), sizeof(type));
    switch (MessageType(type)) {
    case MessageType::Hello:
        return decodeAs<Hello>(packet);
    case MessageType::AddBuffer:
        return decodeAs<AddBuffer>(packet);
    case MessageType::Frame:
        return decodeAs<Frame>(packet);
    // Message types meant for the producer, such as Welcome, end here too.
    default:
        return std::nullopt;
    }
}

} // namespace SinkProtocol
