/*
 * Publishes the camera as a PipeWire node and pushes frames into it. The constructor creates the
 * stream and its listener, and connect() offers the format. When PipeWire reports the settled
 * format, onParamChanged answers with the buffer layout; when the stream starts or stops running,
 * onStateChanged passes that on to the device. sendFrame then fills one buffer per call and starts
 * a graph cycle for it. The device pointer has to be set before connect(), because state changes
 * that arrive without one are dropped.
 */
#include "QuorvantaCameraStreamSource.h"

#include "CameraIdentity.h"
#include "ExtensionLog.h"
#include "FrameLayout.h"
#include "QuorvantaCameraDeviceSource.h"

#include <pipewire/keys.h>
#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <array>
#include <cstring>

namespace {

// The caller owns the returned properties until pw_stream_new takes them over, so they are not
// freed here.
pw_properties *nodeProperties(const QuorvantaCameraStreamSource::Identity &identity)
{
    pw_properties *properties = pw_properties_new(
        PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_CLASS, "Video/Source",
        PW_KEY_MEDIA_ROLE, "Camera", nullptr);
    // A string_view need not end in a NUL, so each value goes through a std::string. The temporary
    // may die right after the call because pw_properties_set copies the text.
    const auto set = [properties](const char *key, std::string_view value) {
        pw_properties_set(properties, key, std::string(value).c_str());
    };
    set(PW_KEY_NODE_NAME, CameraIdentity::sourceNodeName);
    set(PW_KEY_NODE_DESCRIPTION, CameraIdentity::sourceStreamName);
    set(PW_KEY_DEVICE_VENDOR_NAME, CameraIdentity::manufacturer);
    set(PW_KEY_DEVICE_PRODUCT_NAME, CameraIdentity::deviceModel);
    set("quorvanta.device.id", CameraIdentity::deviceIdentifier);
    set("quorvanta.device.name", CameraIdentity::deviceName);
    set("quorvanta.stream.id", identity.streamId);
    set("quorvanta.stream.index", "0");
    set("quorvanta.sink.name", CameraIdentity::sinkStreamName);
    set("quorvanta.sink.stream.id", identity.sinkStreamId);
    set("quorvanta.sink.socket", identity.sinkSocketPath);
    return properties;
}

// The returned pod lies inside the builder's buffer and is valid only as long as that buffer. Each
// field is a fixed value rather than a choice, so a reader can take this format or fail to link,
// but not negotiate another size or rate.
const spa_pod *buildFormat(spa_pod_builder &builder)
{
    const spa_rectangle size{FrameLayout::width, FrameLayout::height};
    const spa_fraction rate{FrameLayout::framesPerSecond, 1};
    return static_cast<const spa_pod *>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_Id(SPA_VIDEO_FORMAT_NV12), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size), SPA_FORMAT_VIDEO_framerate,
        SPA_POD_Fraction(&rate), SPA_FORMAT_VIDEO_colorRange, SPA_POD_Id(SPA_VIDEO_COLOR_RANGE_16_235)));
}

} // namespace

QuorvantaCameraStreamSource::QuorvantaCameraStreamSource(pw_core *core, const Identity &identity)
{
    // Static because PipeWire keeps a pointer to the table instead of copying it; it has to
    // outlive the listener.
    static const pw_stream_events events = [] {
        pw_stream_events table{};
        table.version = PW_VERSION_STREAM_EVENTS;
        table.state_changed = &QuorvantaCameraStreamSource::onStateChanged;
        table.param_changed = &QuorvantaCameraStreamSource::onParamChanged;
        return table;
    }();
    // A failed creation leaves m_stream null, which connect() reports as -ENOMEM.
    m_stream = pw_stream_new(core, std::string(CameraIdentity::sourceStreamName).c_str(), nodeProperties(identity));
    if (m_stream)
        pw_stream_add_listener(m_stream, &m_listener, &events, this);
}

// Destroying a connected stream can still call onStateChanged, so the device must be alive or
// already cleared with setDevice(nullptr) at this point.
QuorvantaCameraStreamSource::~QuorvantaCameraStreamSource()
{
    if (m_stream)
        pw_stream_destroy(m_stream);
}

int QuorvantaCameraStreamSource::connect()
{
    if (!m_stream)
        return -ENOMEM;
    std::array<uint8_t, 1024> buffer{};
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer.data(), uint32_t(buffer.size()));
    const spa_pod *params[] = {buildFormat(builder)};
    // DRIVER makes this node start the graph cycles itself, which pw_stream_trigger_process in
    // sendFrame relies on. MAP_BUFFERS has PipeWire map the buffer memory, so that sendFrame finds
    // a usable plane.data.
    return pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                             pw_stream_flags(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS), params, 1);
}

bool QuorvantaCameraStreamSource::sendFrame(std::span<const uint8_t> frame, uint64_t hostTimeNs, uint64_t sequence)
{
    pw_buffer *buffer = pw_stream_dequeue_buffer(m_stream);
    if (!buffer)
        return false; // every buffer is still with the readers: this frame is skipped
    spa_buffer *data = buffer->buffer;
    spa_data &plane = data->datas[0];
    // A buffer too small for the frame goes out empty rather than with a cut picture.
    const bool fits = plane.data && plane.maxsize >= frame.size();
    if (fits)
        std::memcpy(plane.data, frame.data(), frame.size());
    // The chunk is rewritten for each frame because buffers are reused and would otherwise carry
    // the previous values. A size of 0 marks the picture as missing.
    plane.chunk->offset = 0;
    plane.chunk->size = fits ? uint32_t(frame.size()) : 0;
    plane.chunk->stride = int32_t(FrameLayout::stride);
    // The header is there only if the metadata requested in offerBuffers was negotiated; without
    // it the frame goes out with no timestamp or sequence number.
    auto *header = static_cast<spa_meta_header *>(spa_buffer_find_meta_data(data, SPA_META_Header, sizeof(spa_meta_header)));
    if (header) {
        header->flags = 0;
        header->pts = int64_t(hostTimeNs);
        header->dts_offset = 0;
        header->seq = sequence;
    }
    // Queue first, then trigger: the cycle started by the trigger hands out what is already
    // queued.
    pw_stream_queue_buffer(m_stream, buffer);
    pw_stream_trigger_process(m_stream);
    return true;
}

void QuorvantaCameraStreamSource::onStateChanged(void *data, pw_stream_state, pw_stream_state state, const char *error)
{
    auto *self = static_cast<QuorvantaCameraStreamSource *>(data);
    if (state == PW_STREAM_STATE_ERROR)
        ExtensionLog::error(std::string("source stream failed: ") + (error ? error : "unknown error"));
    const bool streaming = state == PW_STREAM_STATE_STREAMING;
    // Only a change into or out of streaming reaches the device. Going from connecting to paused
    // is false to false and ignored; paused to streaming calls sourceStarted, and streaming to
    // paused or to error calls sourceStopped once.
    if (streaming == self->m_streaming || !self->m_device)
        return;
    self->m_streaming = streaming;
    if (streaming)
        self->m_device->sourceStarted();
    else
        self->m_device->sourceStopped();
}

void QuorvantaCameraStreamSource::onParamChanged(void *data, uint32_t id, const spa_pod *param)
{
    // A null param means the format was cleared, so there is nothing to size buffers for.
    if (id == SPA_PARAM_Format && param)
        static_cast<QuorvantaCameraStreamSource *>(data)->offerBuffers();
}

void QuorvantaCameraStreamSource::offerBuffers()
{
    std::array<uint8_t, 1024> buffer{};
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer.data(), uint32_t(buffer.size()));
    const spa_pod *params[2];
    // Asks for 4 buffers by default, accepting 2 to 8, each with one block that holds the whole
    // frame. The data type is a bit mask: either memfd or plain memory will do.
    params[0] = static_cast<const spa_pod *>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
        SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
        SPA_POD_Int(int32_t(FrameLayout::frameSize)), SPA_PARAM_BUFFERS_stride,
        SPA_POD_Int(int32_t(FrameLayout::stride)),
        SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemFd) | (1 << SPA_DATA_MemPtr))));
    params[1] = static_cast<const spa_pod *>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
        SPA_PARAM_META_size, SPA_POD_Int(int32_t(sizeof(spa_meta_header)))));
    // Both pods share the local buffer, which is enough because they are needed only during this
    // call.
    pw_stream_update_params(m_stream, params, 2);
}
