/*
 * Denoises one fixed-size frame at a time through the rnnoise module and falls back to a plain
 * copy once that module is gone.
 */
#include "media/RnnoiseSuppressor.h"

#include "media/rnnoise/RnnoiseModule.h"
#include "platform/Log.h"

#include <algorithm>

// processFrame() passes bare pointers without a length, so both sides must agree on the frame size
// at build time.
static_assert(RNNOISE_MODULE_FRAME_SIZE == NoiseSuppressor::frameSize);

void RnnoiseSuppressor::ModuleDeleter::operator()(RnnoiseModule *module) const
{
    rnnoise_module_destroy(module);
}

RnnoiseSuppressor::RnnoiseSuppressor()
    : m_module(rnnoise_module_create())
{
    if (!m_module)
        qCWarning(Log::vmic()) << "rnnoise unavailable, voice filter passes audio through";
}

RnnoiseSuppressor::~RnnoiseSuppressor() = default;

bool RnnoiseSuppressor::isAvailable() const
{
    return m_module != nullptr;
}

float RnnoiseSuppressor::processFrame(std::span<float, frameSize> out,
                                      std::span<const float, frameSize> in)
{
    float voiceProbability = 0.0f;
    if (m_module
        && rnnoise_module_process_frame(m_module.get(), out.data(), in.data(), &voiceProbability))
        return voiceProbability;
    // Dropping the module makes isAvailable() false and sends later frames straight to the copy,
    // so this warning is logged once.
    if (m_module) {
        qCWarning(Log::vmic()) << "rnnoise trapped, voice filter passes audio through";
        m_module.reset();
    }
    std::copy(in.begin(), in.end(), out.begin());
    return 1.0f;
}
