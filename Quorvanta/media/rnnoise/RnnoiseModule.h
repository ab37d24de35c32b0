#pragma once

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

// One rnnoise denoiser compiled from the npm package's WebAssembly module. Each
// instance owns its own linear memory; calls on different instances are serialised
// because the wasm runtime keeps its trap state in process-wide variables.
typedef struct RnnoiseModule RnnoiseModule;

enum { RNNOISE_MODULE_FRAME_SIZE = 480 };

// Creates the module and one denoiser state with the built-in model; NULL on failure.
RnnoiseModule *rnnoise_module_create(void);

// Denoises one frame of RNNOISE_MODULE_FRAME_SIZE samples on the +/-32768 scale.
// Writes the voice probability and returns false when the module trapped.
bool rnnoise_module_process_frame(RnnoiseModule *module, float *out, const float *in,
                                  float *voiceProbability);

void rnnoise_module_destroy(RnnoiseModule *module);

#ifdef __cplusplus
}
#endif
