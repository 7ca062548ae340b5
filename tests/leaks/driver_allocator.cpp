// SPDX-License-Identifier: GPL-3.0-or-later
// The part of a graphics driver that allocates, in a library of its own and
// built without frame pointers, as distributions build their drivers.
#include <cstdlib>
#include <cstring>

extern "C" void *driverAllocate(std::size_t size)
{
    void *block = std::malloc(size);
    if (block)
        std::memset(block, 0x5a, size);
    return block;
}
