/*
 * Runs the RNNoise denoiser as a WebAssembly module translated to C, one frame at a time. Creation
 * instantiates the module and allocates a denoiser state and two frame buffers inside its linear
 * memory; processing copies a frame in, calls the export and copies the result out. A trap in the
 * module jumps back to the latest wasm_rt_impl_try(), so each entry point sets its own and turns a
 * trap into a failure. One process-wide lock serialises all of this.
 */
#include "media/rnnoise/RnnoiseModule.h"

#include "rnnoise_wasm.h"
#include "wasm-rt-impl.h"

#include <pthread.h>
#include <stdlib.h>
#include <string.h>

// The module's exports and imports carry the names emscripten minified them to.
#define rnnoise_wasm_call_ctors Z_rnnoiseZ_d
#define rnnoise_wasm_create Z_rnnoiseZ_f
#define rnnoise_wasm_malloc Z_rnnoiseZ_g
#define rnnoise_wasm_destroy Z_rnnoiseZ_h
#define rnnoise_wasm_process_frame Z_rnnoiseZ_j

enum { WASM_PAGE_SIZE = 65536 };

struct Z_a_instance_t {
    wasm_rt_memory_t *memory;
};

struct RnnoiseModule {
    Z_rnnoise_instance_t instance;
    struct Z_a_instance_t imports;
    // These three are offsets into the module's linear memory, not host pointers; 0 means not
    // allocated.
    u32 state;
    u32 input;
    u32 output;
};

static pthread_mutex_t runtime_lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_once_t runtime_once = PTHREAD_ONCE_INIT;

static void initialise_runtime(void)
{
    wasm_rt_init();
    Z_rnnoise_init_module();
}

// emscripten_resize_heap: grow the linear memory to hold requested_size bytes.
u32 Z_aZ_a(struct Z_a_instance_t *imports, u32 requested_size)
{
    wasm_rt_memory_t *memory = imports->memory;
    // Rounds up to whole pages: 65537 bytes give 131072 / 65536 = 2. The 64-bit sum cannot wrap
    // for sizes near 4 GiB.
    uint64_t needed_pages = ((uint64_t)requested_size + WASM_PAGE_SIZE - 1) / WASM_PAGE_SIZE;
    if (needed_pages <= memory->pages)
        return 1;
    // Growing returns the previous page count, or (u32)-1 on failure, so the module receives 1 or
    // 0.
    return wasm_rt_grow_memory(memory, (u32)(needed_pages - memory->pages)) != (u32)-1;
}

// emscripten_memcpy_big: an overlapping-safe copy inside the linear memory.
void Z_aZ_b(struct Z_a_instance_t *imports, u32 destination, u32 source, u32 count)
{
    wasm_rt_memory_t *memory = imports->memory;
    // The sums are 64-bit so that an offset near 4 GiB plus count cannot wrap past the check. The
    // trap does not return.
    if ((uint64_t)destination + count > memory->size || (uint64_t)source + count > memory->size)
        wasm_rt_trap(WASM_RT_TRAP_OOB);
    memmove(memory->data + destination, memory->data + source, count);
}

// Call with runtime_lock held. A trap in any of these calls resumes at the try with a nonzero
// value and so returns false, leaving offsets not yet assigned at 0.
static bool set_up_state(RnnoiseModule *module)
{
    if (wasm_rt_impl_try() != 0)
        return false;
    rnnoise_wasm_call_ctors(&module->instance);
    module->state = rnnoise_wasm_create(&module->instance, 0);
    module->input = rnnoise_wasm_malloc(&module->instance, RNNOISE_MODULE_FRAME_SIZE * sizeof(float));
    module->output = rnnoise_wasm_malloc(&module->instance, RNNOISE_MODULE_FRAME_SIZE * sizeof(float));
    return module->state != 0 && module->input != 0 && module->output != 0;
}

RnnoiseModule *rnnoise_module_create(void)
{
    pthread_once(&runtime_once, initialise_runtime);
    // Zeroed memory lets rnnoise_module_destroy() tell from state whether there is a denoiser to
    // free.
    RnnoiseModule *module = calloc(1, sizeof(RnnoiseModule));
    if (!module)
        return NULL;
    // The imports point at the instance's own memory, so the struct must stay at this address for
    // its whole life.
    module->imports.memory = &module->instance.w2c_c;
    pthread_mutex_lock(&runtime_lock);
    Z_rnnoise_instantiate(&module->instance, &module->imports);
    bool ready = module->instance.w2c_c.data != NULL && set_up_state(module);
    pthread_mutex_unlock(&runtime_lock);
    // Destroying takes runtime_lock again, so the lock has to be released first.
    if (!ready) {
        rnnoise_module_destroy(module);
        return NULL;
    }
    return module;
}

// in and out each hold RNNOISE_MODULE_FRAME_SIZE floats. After a trap it returns false with out
// and voiceProbability unwritten.
bool rnnoise_module_process_frame(RnnoiseModule *module, float *out, const float *in,
                                  float *voiceProbability)
{
    const size_t bytes = RNNOISE_MODULE_FRAME_SIZE * sizeof(float);
    uint8_t *memory = module->instance.w2c_c.data;
    pthread_mutex_lock(&runtime_lock);
    memcpy(memory + module->input, in, bytes);
    bool ok = wasm_rt_impl_try() == 0;
    if (ok) {
        *voiceProbability = rnnoise_wasm_process_frame(&module->instance, module->state,
                                                       module->output, module->input);
        // The data pointer is read again because growing the memory during the call may have moved
        // it.
        memcpy(out, module->instance.w2c_c.data + module->output, bytes);
    }
    pthread_mutex_unlock(&runtime_lock);
    return ok;
}

void rnnoise_module_destroy(RnnoiseModule *module)
{
    if (!module)
        return;
    pthread_mutex_lock(&runtime_lock);
    // If freeing the state traps, control returns to this condition, which is then false, and the
    // instance is still released below.
    if (module->state != 0 && wasm_rt_impl_try() == 0)
        rnnoise_wasm_destroy(&module->instance, module->state);
    Z_rnnoise_free(&module->instance);
    pthread_mutex_unlock(&runtime_lock);
    free(module);
}
