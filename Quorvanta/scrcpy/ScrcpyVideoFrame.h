#pragma once

#include <QByteArray>

// One video packet as the server sent it: an Annex-B byte stream.
struct ScrcpyVideoFrame {
    bool isConfig = false;
    bool isKeyFrame = false;
    QByteArray payload;
};
