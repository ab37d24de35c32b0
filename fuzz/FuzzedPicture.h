#pragma once

#include "platform/picture/PictureDecoderPool.h"
#include "platform/picture/PictureDecoding.h"
#include "platform/picture/SealedMemory.h"

#include <QByteArray>
#include <QSize>

#include <cstdio>
#include <cstdlib>

// A picture from outside decoded as the decoder program decodes it. While exploring (the default)
// the decode runs in this process, so the fuzzer sees its coverage. In CI's replay of the corpus
// (QUORVANTA_FUZZ_THROUGH_DECODER set) it goes through the decoder program under its memory cap,
// as in the application: a decoder that reaches its cap has done its job; one that crashes, hangs
// or answers wrongly makes the input a finding.
inline void decodeFuzzedPicture(const QByteArray &bytes, QSize fit)
{
    static const bool throughDecoder = qEnvironmentVariableIsSet("QUORVANTA_FUZZ_THROUGH_DECODER");
    if (!throughDecoder) {
        PictureDecoding::decode(bytes, fit);
        return;
    }
    const UniqueFd shared = SealedMemory::copyOf(bytes.constData(), size_t(bytes.size()));
    const auto decoded = PictureDecoderPool::shared().tryDecode(shared.get(), fit);
    if (!decoded && decoded.error().kind != PictureDecoderProcess::Failure::Kind::CapReached) {
        std::fprintf(stderr, "picture decoder failed: %s\n", qPrintable(decoded.error().reason));
        std::abort();
    }
}
