#pragma once

#include "media/MicAudioChain.h"

#include <QByteArray>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Runs a MicAudioChain on its own thread so no DSP runs on the caller's (main) thread.
// Packets are processed in the order posted, each with the settings current when it
// was posted and the echo reference that had arrived by then. The chain is also
// destroyed there, so rnnoise sees one thread only.
class MicAudioWorker
{
public:
    explicit MicAudioWorker(std::unique_ptr<MicAudioChain> chain);
    ~MicAudioWorker();
    MicAudioWorker(const MicAudioWorker &) = delete;
    MicAudioWorker &operator=(const MicAudioWorker &) = delete;

    void setSettings(const MicAudioChain::Settings &settings);
    MicAudioChain::Settings settings() const;

    void post(QByteArray pcm);
    void dropTapFeed();

    // Finishes the queued packets and ends the thread; returns the echo delay the
    // canceller settled on (-1 when unknown). Later posts are ignored.
    int64_t stop();

private:
    void enqueue(std::function<void(MicAudioChain &)> task);
    void run();

    std::unique_ptr<MicAudioChain> m_chain;
    // Read on the posting thread to stamp packets; the chain's own copy may be dropped.
    const std::shared_ptr<EchoReferenceFeed> m_tapFeed;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void(MicAudioChain &)>> m_tasks;
    MicAudioChain::Settings m_settings;
    bool m_stopping = false;
    int64_t m_finalEchoDelay = -1;
    std::thread m_thread;
};
