#pragma once

#include "bridge/BridgeTokenStore.h"

#include <QStringList>

// A keyring for tests: what was saved, in order, and what a load answers.
class MemoryTokenStore : public BridgeTokenStore
{
public:
    explicit MemoryTokenStore(std::optional<QString> stored = std::nullopt) : stored(std::move(stored)) {}

    QCoro::Task<std::optional<QString>> load() override { co_return stored; }
    void save(const QString &code) override
    {
        saved.append(code);
        stored = code;
    }

    std::optional<QString> stored;
    QStringList saved;
};
