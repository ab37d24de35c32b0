#pragma once

#include "DecoderActivity.h"

#include "platform/UniqueFd.h"
#include "platform/picture/DecodedPicture.h"
#include "platform/picture/DecoderMessages.h"

// One lane of the picture decoder program: it answers the application's decode requests on its
// socket one at a time, until the socket ends or the decoder leaves.
class PictureDecoderServer
{
public:
    PictureDecoderServer(UniqueFd socket, DecoderActivity &activity);

    // Serves until the socket ends, a request is malformed or the decoder leaves. An allocation
    // that fails at the memory cap ends the whole program (DecoderMessages::capReached) once its
    // picture is answered.
    void serve();

private:
    bool serveOne();
    // Decodes the picture of the request and replies; false when the socket refused the reply.
    bool answer(const DecoderMessages::Request &request, int bytes);
    bool reply(const DecodedPicture &decoded);
    bool refuse(const char *reason);

    UniqueFd m_socket;
    DecoderActivity &m_activity;
};
