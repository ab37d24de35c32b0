#pragma once

#include "bridge/BridgeTokenStore.h"

// The connection code in the desktop keyring (Secret Service) through QtKeychain, under the
// service "dev.bremmarod.quorvanta" and the key "bridgeToken". Without a keyring nothing is
// kept: the code lives in memory and is read from the phone again at the next start.
class KeychainTokenStore : public BridgeTokenStore
{
public:
    // Gives up after a minute: a locked keyring may be waiting for the user.
    QCoro::Task<TokenLoad> load() override;
    void save(const QString &code) override;
};
