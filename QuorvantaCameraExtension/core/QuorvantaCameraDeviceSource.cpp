/*
 * Decides what readers of the camera see. Reader and sink events change a count and a flag, and
 * startPlaceholderIfNeeded checks both, so the timer starts whichever event comes last. A started
 * sink silences the placeholder even before its first frame. Arriving frames go straight to the
 * output, and the outcome returns to the caller.
 */
#include "QuorvantaCameraDeviceSource.h"

#include "CameraFrameOutput.h"
#include "FrameLayout.h"
#include "PlaceholderFrame.h"

#include <algorithm>

QuorvantaCameraDeviceSource::QuorvantaCameraDeviceSource(CameraFrameOutput &output, EventLoop &loop,
                                                         std::function<uint64_t()> hostClock)
    : m_output(output), m_loop(loop), m_hostClock(std::move(hostClock))
{
}

void QuorvantaCameraDeviceSource::sourceStarted()
{
    m_sourceReaders += 1;
    startPlaceholderIfNeeded();
}

void QuorvantaCameraDeviceSource::sourceStopped()
{
    // An extra stop leaves the count at 0; at -1, the next start would only bring it back to 0 and
    // that reader would get no placeholder.
    m_sourceReaders = std::max<int64_t>(0, m_sourceReaders - 1);
    if (m_sourceReaders == 0)
        cancelPlaceholderTimer();
}

void QuorvantaCameraDeviceSource::sinkStarted(SinkClient client)
{
    m_sinkClient = client;
    m_sinkActive = true;
    cancelPlaceholderTimer();
}

void QuorvantaCameraDeviceSource::sinkStopped()
{
    m_sinkActive = false;
    m_sinkClient.reset();
    startPlaceholderIfNeeded();
}

SinkFrameResult QuorvantaCameraDeviceSource::sinkBufferArrived(const SinkFrame &frame)
{
    // Readers are checked first, so an unread frame reports NoReaders even when its time is
    // invalid.
    if (m_sourceReaders <= 0)
        return {SinkFrameResult::Status::NoReaders, 0};
    // A time that is not a finite, non-negative number has no host time: drop the frame
    // rather than invent one.
    const std::optional<uint64_t> hostTime = hostTimeNanoseconds(frame.presentationTime);
    if (!hostTime)
        return {SinkFrameResult::Status::InvalidPresentationTime, 0};
    if (!m_output.sendFrame(frame.data, *hostTime, frame.sequence))
        return {SinkFrameResult::Status::NoFreeBuffer, 0};
    return {SinkFrameResult::Status::Forwarded, m_hostClock()};
}

void QuorvantaCameraDeviceSource::startPlaceholderIfNeeded()
{
    // A running timer is kept, so a second reader does not restart its rhythm.
    if (m_placeholderTimer || m_sourceReaders <= 0 || m_sinkActive)
        return;
    m_placeholderTimer = m_loop.repeatEvery(FrameLayout::frameDuration, [this] { sendPlaceholderFrame(); });
}

void QuorvantaCameraDeviceSource::cancelPlaceholderTimer()
{
    m_placeholderTimer.reset();
}

void QuorvantaCameraDeviceSource::sendPlaceholderFrame()
{
    if (m_sourceReaders <= 0)
        return;
    if (m_placeholderBuffer.empty())
        m_placeholderBuffer = makePlaceholderFrame();
    const uint64_t now = m_hostClock();
    // Placeholders are numbered from 1 on their own; forwarded frames keep the producer's
    // sequence.
    m_seq += 1;
    m_output.sendFrame(m_placeholderBuffer, now, m_seq);
}
