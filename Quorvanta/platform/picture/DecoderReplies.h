#pragma once

#include "platform/picture/DecodedPicture.h"

#include <QByteArray>
#include <QString>

#include <tl/expected.hpp>

// Reading a picture decoder's reply. The decoder is ours but has just read a crafted file, so
// nothing in the reply is trusted: its sizes are checked against the memory that came with it.
namespace DecoderReplies {

// The picture (its pixels mapped from the sealed memfd `pixels`) or refusal the reply says; an
// error text when the reply is malformed or does not match its memory.
tl::expected<DecodedPicture, QString> read(const QByteArray &message, int pixels);

} // namespace DecoderReplies
