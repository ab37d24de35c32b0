/*
 * A task queue with one consumer thread. Packets and the tap drop go through the same queue, so a
 * drop takes effect exactly between the packets posted around it. The mutex covers the queue, the
 * settings and the stop flag, while the chain is used without it because only the worker thread
 * touches it once running.
 */
#include "media/MicAudioWorker.h"

#include "media/DenormalMode.h"
#include "media/EchoReferenceFeed.h"

// The chain must not be null. The thread is the last member declared, so everything run() uses is
// initialised before it starts.
MicAudioWorker::MicAudioWorker(std::unique_ptr<MicAudioChain> chain)
    : m_chain(std::move(chain))
    , m_tapFeed(m_chain->tapFeed())
    , m_thread([this] { run(); })
{
}

MicAudioWorker::~MicAudioWorker()
{
    stop();
}

void MicAudioWorker::setSettings(const MicAudioChain::Settings &settings)
{
    std::lock_guard guard(m_lock);
    m_settings = settings;
}

MicAudioChain::Settings MicAudioWorker::settings() const
{
    std::lock_guard guard(m_lock);
    return m_settings;
}

void MicAudioWorker::post(QByteArray pcm)
{
    const MicAudioChain::Settings snapshot = settings();
    const int64_t referenceEnd = m_tapFeed ? m_tapFeed->writePosition() : 0;
    enqueue([pcm = std::move(pcm), snapshot, referenceEnd](MicAudioChain &chain) {
        chain.process(pcm, snapshot, referenceEnd);
    });
}

void MicAudioWorker::dropTapFeed()
{
    enqueue([](MicAudioChain &chain) { chain.dropTapFeed(); });
}

int64_t MicAudioWorker::stop()
{
    {
        std::lock_guard guard(m_lock);
        m_stopping = true;
    }
    m_wake.notify_one();
    // A second call, such as the destructor's after an explicit stop, finds nothing to join. The
    // join also makes the thread's write of the final delay visible here.
    if (m_thread.joinable())
        m_thread.join();
    return m_finalEchoDelay;
}

void MicAudioWorker::enqueue(std::function<void(MicAudioChain &)> task)
{
    {
        std::lock_guard guard(m_lock);
        if (m_stopping)
            return;
        m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
}

void MicAudioWorker::run()
{
    DenormalMode::setFlushToZero(true);
    std::unique_lock guard(m_lock);
    while (true) {
        m_wake.wait(guard, [this] { return m_stopping || !m_tasks.empty(); });
        // Stopping ends the loop only once the queue is empty.
        if (m_tasks.empty())
            break;
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        // Unlocked during the task, so posting never waits for audio processing.
        guard.unlock();
        task(*m_chain);
        guard.lock();
    }
    m_finalEchoDelay = m_chain->echoDelay();
    m_chain.reset();
}
