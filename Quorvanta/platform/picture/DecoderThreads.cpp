#include "platform/picture/DecoderThreads.h"

#include <QThreadPool>

#include <pthread.h>

namespace DecoderThreads {

void bound()
{
    // Threads started without a stack size of their own (std::thread, libheif's and its HEVC
    // decoder's) take the process's default.
    pthread_attr_t defaults;
    if (pthread_attr_init(&defaults) == 0) {
        pthread_attr_setstacksize(&defaults, size_t(stackBytes));
        pthread_setattr_default_np(&defaults);
        pthread_attr_destroy(&defaults);
    }
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(mostPoolThreads);
    pool->setStackSize(uint(stackBytes));
}

} // namespace DecoderThreads
