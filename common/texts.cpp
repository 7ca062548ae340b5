// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts.h"

#include <atomic>

namespace velturine
{

namespace
{

// Set once at start-up, before any thread of the program's own may read it.
std::atomic<Translator> s_translator{nullptr};

} // namespace

void setTranslator(Translator translator)
{
    s_translator.store(translator);
}

std::string translate(const char *context, const char *text)
{
    // One load serves both the test and the call, so a setTranslator(nullptr) in between cannot
    // make this call a null pointer.
    if (const Translator translator = s_translator.load())
        return translator(context, text);
    return text;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // The length check keeps a "%" at the very end from reading past the pattern. Only one
        // digit counts: "%10" is argument 1 followed by "0".
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With two arguments, "%3" gives index 2 and fails here, so its "%" is copied below.
            if (number < arguments.size()) {
                text += *(arguments.begin() + number);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace velturine
