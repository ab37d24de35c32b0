/*
 * Runs the provider between PipeWire's setup and teardown; a failed start exits with 1.
 */
#include "QuorvantaCameraProviderSource.h"

#include <pipewire/pipewire.h>

int main(int argc, char **argv)
{
    pw_init(&argc, &argv);
    int status = 1;
    {
        // The inner block destroys the provider before pw_deinit.
        QuorvantaCameraProviderSource provider;
        if (provider.start())
            status = provider.run();
    }
    pw_deinit();
    return status;
}
