#pragma once

// A test process that dies of a signal leaves no failure line of its own: this writes the running
// test's name and where the process was to stderr before it dies.
class FatalSignalReport
{
public:
    static void install();
};
