#pragma once

#include "bridge/BridgeTokenStore.h"
#include "platform/EmissionRelay.h"

#include <QStringList>

#include <qcoro/qcorosignal.h>

// A keyring for tests: what was saved, in order, and what a load answers. A locked one answers
// a load only once unlock() is called, as a keyring whose unlock prompt waits for the user.
class MemoryTokenStore : public BridgeTokenStore
{
public:
    explicit MemoryTokenStore(std::optional<QString> stored = std::nullopt, bool locked = false)
        : stored(std::move(stored)), m_locked(locked)
    {
    }

    QCoro::Task<TokenLoad> load() override
    {
        if (m_locked)
            co_await qCoro(&m_unlocked, &EmissionRelay::settled);
        co_return TokenLoad{true, stored};
    }
    void save(const QString &code) override
    {
        saved.append(code);
        stored = code;
    }
    void unlock()
    {
        m_locked = false;
        m_unlocked.fire();
    }

    std::optional<QString> stored;
    QStringList saved;

private:
    bool m_locked;
    EmissionRelay m_unlocked;
};
