#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// What the decoder's lanes are doing, so that it leaves once all of them have been idle for a
// while, or one has ended, and never after a lane took a picture (the application then sends the
// picture to a new decoder). Thread-safe.
class DecoderActivity
{
public:
    // A lane has read a request: false when the decoder is leaving and the lane must not take it.
    bool take();
    // The lane's picture is answered. A decoder whose pictures left it holding much memory
    // (a fragmented heap after a large picture) retires: it leaves once no lane is busy.
    void done(bool retire);
    // A lane's socket ended: the application is done with the decoder.
    void laneEnded();

    // Waits until no lane has had a picture for `idleTime`, a lane has ended, or the decoder
    // retired and no lane is busy; from then on no lane takes a picture.
    void waitUntilIdleOrEnded(std::chrono::milliseconds idleTime);

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_busy = 0;
    bool m_laneEnded = false;
    bool m_retired = false;
    bool m_leaving = false;
    std::chrono::steady_clock::time_point m_lastDone = std::chrono::steady_clock::now();
};
