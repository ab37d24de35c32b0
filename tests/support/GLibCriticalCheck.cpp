/*
 * Installs a GLib log writer that records a test failure for critical and error messages, then
 * passes every message on to GLib's default writer.
 */
#include "support/GLibCriticalCheck.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

const char *fieldValue(const GLogField *fields, gsize count, const char *key)
{
    for (gsize index = 0; index < count; ++index) {
        // A negative length marks a null-terminated string; other fields may hold raw bytes, so
        // they are passed over.
        if (std::strcmp(fields[index].key, key) == 0 && fields[index].length < 0)
            return static_cast<const char *>(fields[index].value);
    }
    return "";
}

GLogWriterOutput failOnCritical(GLogLevelFlags level, const GLogField *fields, gsize count, gpointer data)
{
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) {
        ADD_FAILURE() << "GLib " << fieldValue(fields, count, "GLIB_DOMAIN") << " critical: "
                      << fieldValue(fields, count, "MESSAGE");
    }
    return g_log_writer_default(level, fields, count, data);
}

} // namespace

void GLibCriticalCheck::install()
{
    g_log_set_writer_func(failOnCritical, nullptr, nullptr);
}
