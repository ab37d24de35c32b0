#pragma once

#include "media/NoiseSuppressor.h"

#include <memory>

struct RnnoiseModule;

// rnnoise with its built-in model. A module that cannot be created or that traps
// passes frames through unchanged, rated as voice so the voice gain does not duck them.
class RnnoiseSuppressor final : public NoiseSuppressor
{
public:
    RnnoiseSuppressor();
    ~RnnoiseSuppressor() override;

    bool isAvailable() const;
    float processFrame(std::span<float, frameSize> out,
                       std::span<const float, frameSize> in) override;

private:
    struct ModuleDeleter {
        void operator()(RnnoiseModule *module) const;
    };
    std::unique_ptr<RnnoiseModule, ModuleDeleter> m_module;
};
