#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// What a load of the stored connection code found.
struct TokenLoad
{
    // The store answered (unlocked, found the code or nothing); false for a store that is missing,
    // refused, or stayed locked until the load gave up.
    bool answered = false;
    std::optional<QString> code;
};

// Where the connection code is kept between runs. The code is a secret: a store keeps it
// out of the settings file and the log.
class BridgeTokenStore
{
public:
    virtual ~BridgeTokenStore() = default;
    virtual QCoro::Task<TokenLoad> load() = 0;
    // Best effort; a store that cannot be reached keeps nothing.
    virtual void save(const QString &code) = 0;
};
