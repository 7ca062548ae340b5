// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

// Runs the write check on each input and turns a broken property into an abort, which the fuzzer
// keeps as a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    if (const auto broken = velturine::fuzz::checkReadModifyWrite(input)) {
        std::fprintf(stderr, "%s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
