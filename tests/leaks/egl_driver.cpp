// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for Mesa's EGL driver: its file name holds "libEGL_mesa", it has
// no frame pointers, and it loses a block that the library below it allocated,
// as the real driver does once per process.
#include <cstddef>

extern "C" void *driverAllocate(std::size_t size);

extern "C" int driverLoseBlock()
{
    const char *block = static_cast<const char *>(driverAllocate(64));
    // Reading the block after the call keeps this frame on the stack while
    // the block is allocated (no tail call).
    return block ? block[0] : 0;
}
