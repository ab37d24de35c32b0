/*
 * Stands in for a real event loop without ever waiting: registering a callback stores a shared
 * entry, and the test later runs the stored entries by hand, timers and descriptor watches
 * separately. Destroying the returned watch only marks its entry dead; the entry itself stays in
 * the list and is passed over from then on.
 */
#include "FakeEventLoop.h"

#include <algorithm>
#include <vector>

namespace {

class EntryWatch : public EventLoop::Watch {
public:
    explicit EntryWatch(std::function<void()> onDestroy) : m_onDestroy(std::move(onDestroy)) {}
    ~EntryWatch() override { m_onDestroy(); }

private:
    std::function<void()> m_onDestroy;
};

} // namespace

std::unique_ptr<EventLoop::Watch> FakeEventLoop::watchReadable(int, std::function<void()> onReadable)
{
    return add(false, std::move(onReadable));
}

std::unique_ptr<EventLoop::Watch> FakeEventLoop::repeatEvery(std::chrono::nanoseconds interval,
                                                             std::function<void()> onTick)
{
    m_lastInterval = interval;
    return add(true, std::move(onTick));
}

std::unique_ptr<EventLoop::Watch> FakeEventLoop::runAfter(std::chrono::nanoseconds delay,
                                                          std::function<void()> onTimeout)
{
    m_lastDelay = delay;
    return add(true, std::move(onTimeout), true);
}

std::unique_ptr<EventLoop::Watch> FakeEventLoop::add(bool timer, std::function<void()> callback, bool once)
{
    auto entry = std::make_shared<Entry>(Entry{timer, true, once, std::move(callback)});
    m_entries.push_back(entry);
    // The lambda shares ownership of the entry, so a watch that outlives the loop still clears a
    // valid flag.
    return std::make_unique<EntryWatch>([entry] { entry->live = false; });
}

void FakeEventLoop::tickTimers()
{
    callLive(true);
}

void FakeEventLoop::serveReadable()
{
    callLive(false);
}

void FakeEventLoop::callLive(bool timers)
{
    // A callback may register or destroy watches. The copy keeps new ones out of this round, and
    // liveness is read just before each call.
    const std::vector<std::shared_ptr<Entry>> snapshot(m_entries.begin(), m_entries.end());
    for (const auto &entry : snapshot) {
        if (!entry->live || entry->timer != timers)
            continue;
        // Cleared before the call, so the callback already sees its own one-shot as spent.
        if (entry->once)
            entry->live = false;
        entry->callback();
    }
}

int FakeEventLoop::liveTimers() const
{
    return int(std::count_if(m_entries.begin(), m_entries.end(),
                             [](const auto &entry) { return entry->live && entry->timer; }));
}
