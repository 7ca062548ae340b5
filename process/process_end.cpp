// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/process_end.h"

#include <cstdio>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELTURINE_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define VELTURINE_LEAK_CHECK 1
#endif
#endif

#ifdef VELTURINE_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace velturine
{

void endProcess(int status)
{
    std::fflush(nullptr);
#ifdef VELTURINE_LEAK_CHECK
    // Reports and ends the program, as at a normal end, where leaks are found.
    __lsan_do_leak_check();
#endif
    _exit(status);
}

} // namespace velturine
