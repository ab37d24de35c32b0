/*
 * Exports the function that hands the module's loader its factory for decoders and scalers, one
 * stateless object built at the first call.
 */
#include "ffmpeg/FfmpegCodecs.h"
#include "ffmpeg/LibavH264DecodingSession.h"
#include "ffmpeg/SwscaleNv12Scaler.h"

namespace {

class ModuleCodecs : public FfmpegCodecs
{
public:
    std::unique_ptr<H264DecodingSession> openH264Decoder(const QByteArray &configurationRecord,
                                                         int &status) const override
    {
        return LibavH264DecodingSession::open(configurationRecord, status);
    }
    std::unique_ptr<Nv12Scaler> makeNv12Scaler() const override { return std::make_unique<SwscaleNv12Scaler>(); }
};

} // namespace

extern "C" Q_DECL_EXPORT const FfmpegCodecs *quorvantaFfmpegCodecs()
{
    static const ModuleCodecs codecs;
    // Breaks the build if the signature drifts from the type the loader casts the symbol to.
    static_assert(std::is_same_v<decltype(quorvantaFfmpegCodecs), FfmpegCodecsEntry>);
    return &codecs;
}
