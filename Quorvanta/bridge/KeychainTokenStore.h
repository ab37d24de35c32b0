#pragma once

#include "bridge/BridgeTokenStore.h"

#include <chrono>

// The connection code in the desktop keyring (Secret Service) through QtKeychain, under the
// service "dev.bremmarod.quorvanta" and the key "bridgeToken". Without a keyring nothing is
// kept: the code lives in memory and is read from the phone again at the next start.
class KeychainTokenStore : public BridgeTokenStore
{
public:
    // A locked keyring asks the user to unlock it, and that prompt may stay unanswered.
    static constexpr std::chrono::milliseconds defaultLoadDeadline{std::chrono::seconds(60)};

    explicit KeychainTokenStore(std::chrono::milliseconds loadDeadline = defaultLoadDeadline);

    // Gives up at the deadline; an answer that comes later is not used.
    QCoro::Task<TokenLoad> load() override;
    void save(const QString &code) override;

private:
    std::chrono::milliseconds m_loadDeadline;
};
