// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile_file_access.h"

#include "profile.h"
#include "profile_document.h"

#include "common/file_update_error.h"

namespace velturine::profile
{

// Bridges the record document and the shared atomic update: the old bytes become a Document, edit
// changes it in place, and its bytes are handed back for writing. A failed update reaches the
// caller as WriteError.
void updateFile(const std::filesystem::path &file, const std::function<void(Document &)> &edit,
                const SaveCalls &calls)
{
    try {
        velturine::updateFile(
            file,
            [&](const std::optional<std::string> &old) -> std::optional<std::string> {
                Document document(old.value_or(std::string()));
                edit(document);
                // Without old bytes there is nothing to compare, so even an empty document is
                // handed back.
                if (old && document.bytes() == *old)
                    return std::nullopt; // nothing changed: the file is not touched
                return document.bytes();
            },
            calls);
    } catch (const FileUpdateError &error) {
        throw WriteError(error.what());
    }
}

} // namespace velturine::profile
