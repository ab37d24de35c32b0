#pragma once

// Makes the running test fail on a GLib critical or error (a library assertion that did not
// hold, such as an unref of a freed object); the line is still printed as usual. Install once,
// before anything logs.
namespace GLibCriticalCheck {
void install();
}
