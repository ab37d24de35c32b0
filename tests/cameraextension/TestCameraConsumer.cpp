/*
 * Receives video from a PipeWire camera node and records the time, sequence number and content
 * digest of each filled buffer. The constructor starts a thread loop and connects the stream; from
 * then on the callbacks run on that loop's thread, where a settled format is answered with a
 * request for header metadata and each buffer is hashed and handed back. The list of frames is
 * shared with the test's thread under m_mutex, and m_arrived wakes the waiting methods.
 */
#include "TestCameraConsumer.h"

#include <spa/param/video/format-utils.h>
#include <spa/pod/builder.h>

#include <algorithm>
#include <functional>
#include <string_view>

TestCameraConsumer::TestCameraConsumer(const std::string &targetNode)
{
    // An NV12 frame is 2,073,600 luma bytes followed by half as many chroma bytes, 3,110,400 in
    // all; 0x80 is neutral chroma. The digest must be ready before the stream exists, since
    // onProcess() compares against it.
    std::vector<uint8_t> placeholder(1920 * 1080, 0x18);
    placeholder.resize(1920 * 1080 * 3 / 2, 0x80);
    m_placeholderDigest = digestOf(placeholder.data(), placeholder.size());

    // Static because the stream keeps a pointer to this table for as long as it lives.
    static const pw_stream_events events = [] {
        pw_stream_events table{};
        table.version = PW_VERSION_STREAM_EVENTS;
        table.param_changed = &TestCameraConsumer::onParamChanged;
        table.process = &TestCameraConsumer::onProcess;
        return table;
    }();
    m_loop = pw_thread_loop_new("camera-test-consumer", nullptr);
    // Held until the stream is connected, so that no callback runs on the new thread before
    // m_stream is set.
    pw_thread_loop_lock(m_loop);
    pw_thread_loop_start(m_loop);
    m_stream = pw_stream_new_simple(
        pw_thread_loop_get_loop(m_loop), "camera-test-consumer",
        pw_properties_new(PW_KEY_MEDIA_TYPE, "Video", PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE, "Camera",
                          PW_KEY_TARGET_OBJECT, targetNode.c_str(), nullptr),
        &events, this);
    uint8_t buffer[1024];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    // Only one format is offered, so a node that cannot deliver exactly this size, rate and layout
    // yields no frames.
    const spa_rectangle size{1920, 1080};
    const spa_fraction rate{30, 1};
    const spa_pod *params[] = {static_cast<const spa_pod *>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_Id(SPA_VIDEO_FORMAT_NV12), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&size),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&rate)))};
    // MAP_BUFFERS has the library map the memory, which is what lets onProcess() read plane.data.
    pw_stream_connect(m_stream, PW_DIRECTION_INPUT, PW_ID_ANY,
                      pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS), params, 1);
    pw_thread_loop_unlock(m_loop);
}

TestCameraConsumer::~TestCameraConsumer()
{
    // The stream is destroyed under the lock because the loop is still running. The lock must be
    // released before stopping, which joins a thread that may need it to finish.
    pw_thread_loop_lock(m_loop);
    pw_stream_destroy(m_stream);
    pw_thread_loop_unlock(m_loop);
    pw_thread_loop_stop(m_loop);
    pw_thread_loop_destroy(m_loop);
}

std::size_t TestCameraConsumer::digestOf(const uint8_t *data, std::size_t size)
{
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char *>(data), size));
}

bool TestCameraConsumer::waitForFrames(std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // The condition is tested before any waiting, so frames that came earlier count, back to the
    // last clear().
    return m_arrived.wait_for(lock, timeout, [&] { return m_frames.size() >= count; });
}

bool TestCameraConsumer::waitForFrameStamped(int64_t pts, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, timeout, [&] {
        return std::any_of(m_frames.begin(), m_frames.end(), [&](const Frame &frame) { return frame.pts == pts; });
    });
}

std::vector<TestCameraConsumer::Frame> TestCameraConsumer::frames() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

void TestCameraConsumer::clear()
{
    std::lock_guard lock(m_mutex);
    m_frames.clear();
}

void TestCameraConsumer::onParamChanged(void *data, uint32_t id, const spa_pod *param)
{
    // A null param means the format was cleared, which leaves nothing to ask for.
    if (id != SPA_PARAM_Format || !param)
        return;
    auto *self = static_cast<TestCameraConsumer *>(data);
    uint8_t buffer[256];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    const spa_pod *params[] = {static_cast<const spa_pod *>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
        SPA_PARAM_META_size, SPA_POD_Int(int32_t(sizeof(spa_meta_header)))))};
    pw_stream_update_params(self->m_stream, params, 1);
}

void TestCameraConsumer::onProcess(void *data)
{
    auto *self = static_cast<TestCameraConsumer *>(data);
    pw_buffer *buffer = pw_stream_dequeue_buffer(self->m_stream);
    if (!buffer)
        return;
    const spa_data &plane = buffer->buffer->datas[0];
    const auto *header = static_cast<const spa_meta_header *>(
        spa_buffer_find_meta_data(buffer->buffer, SPA_META_Header, sizeof(spa_meta_header)));
    // A buffer without data is not recorded, yet it still goes back to the stream below.
    if (plane.data && plane.chunk->size > 0) {
        const auto *bytes = static_cast<const uint8_t *>(plane.data) + plane.chunk->offset;
        const std::size_t digest = digestOf(bytes, plane.chunk->size);
        // Without header metadata the time is recorded as -1 and the sequence as 0.
        const Frame frame{header ? header->pts : -1, header ? header->seq : 0, digest,
                          digest == self->m_placeholderDigest};
        {
            std::lock_guard lock(self->m_mutex);
            self->m_frames.push_back(frame);
        }
        self->m_arrived.notify_all();
    }
    pw_stream_queue_buffer(self->m_stream, buffer);
}
