// SPDX-License-Identifier: GPL-3.0-or-later
// One libFuzzer target of the picture path; VELTURINE_PICTURE_CHECK names the
// check of picture_fuzz_checks.h it runs.
#include "picture_fuzz_checks.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The image readers are plugins, found through the application.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (const auto broken = velturine::fuzz::VELTURINE_PICTURE_CHECK(bytes)) {
        std::fprintf(stderr, "%s\n", broken->c_str());
        std::abort();
    }
    return 0;
}
