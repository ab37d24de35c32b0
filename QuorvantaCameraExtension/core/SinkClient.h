#pragma once

#include <sys/types.h>

// The process that writes frames into the sink, as the kernel reports it for its connection.
struct SinkClient {
    pid_t pid = 0;
    uid_t uid = 0;
};
