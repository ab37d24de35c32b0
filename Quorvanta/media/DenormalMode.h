#pragma once

// Denormal floats (below about 1e-38) cost tens of cycles each on x86; decaying filters
// and rnnoise's recurrent state produce them in silence and quiet passages. Threads that
// run audio DSP flush them to zero, which is inaudible.
namespace DenormalMode {

// Flush-to-zero and denormals-are-zero for the calling thread.
void setFlushToZero(bool on);

} // namespace DenormalMode
