#pragma once

#include <QLibrary>
#include <QString>

// A C library of the system opened at its first use, not with the program: every library the
// program is linked with is loaded, and its symbols looked up, at each start, also by sessions
// that never call it.
class LateLibrary
{
public:
    LateLibrary(const QString &name, int version);

    // Whether the library and every function asked of it were found; what was missing is logged.
    bool isComplete() const { return m_complete; }

    // The function of that name as the given pointer type; null when missing.
    template <typename Function>
    Function function(const char *symbol)
    {
        return reinterpret_cast<Function>(resolve(symbol));
    }

private:
    QFunctionPointer resolve(const char *symbol);

    QLibrary m_library;
    bool m_complete;
};

// The functions of a library, a struct with a LateLibrary `library` and its function pointers,
// made once from any thread; null when any of them is missing.
template <typename Functions>
const Functions *lateFunctions()
{
    static const Functions functions;
    return functions.library.isComplete() ? &functions : nullptr;
}

// A member pointer to the C function `name`, taken from the LateLibrary member `library` declared
// before it.
#define QUORVANTA_LATE_FUNCTION(name) decltype(&::name) name = library.function<decltype(&::name)>(#name)
