#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// Where the connection code is kept between runs. The code is a secret: a store keeps it
// out of the settings file and the log.
class BridgeTokenStore
{
public:
    virtual ~BridgeTokenStore() = default;
    // None when nothing is stored or the store cannot be reached.
    virtual QCoro::Task<std::optional<QString>> load() = 0;
    // Best effort; a store that cannot be reached keeps nothing.
    virtual void save(const QString &code) = 0;
};
