/*
 * Loads the library on construction and looks up functions on request. Once m_complete is false
 * nothing sets it back, so a single missing function marks the whole library incomplete.
 */
#include "platform/LateLibrary.h"

#include "platform/Log.h"

LateLibrary::LateLibrary(const QString &name, int version)
    : m_library(name, version)
    , m_complete(m_library.load())
{
    if (!m_complete)
        qCWarning(Log::app(), "library unavailable: %s", qPrintable(m_library.errorString()));
}

QFunctionPointer LateLibrary::resolve(const char *symbol)
{
    // The failed load was logged by the constructor, so it is not logged again for each function.
    if (!m_library.isLoaded())
        return nullptr;
    const QFunctionPointer found = m_library.resolve(symbol);
    if (!found) {
        m_complete = false;
        qCWarning(Log::app(), "library function unavailable: %s", qPrintable(m_library.errorString()));
    }
    return found;
}
