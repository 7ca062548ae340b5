// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/errors.h"

#include <string>

namespace velturine
{

/// A file could not be replaced; it is as it was.
class FileUpdateError : public Error
{
  public:
    /// The error `message`; `unreadable` when the file in place could not be read.
    FileUpdateError(const std::string &message, bool unreadable)
        : Error(message), m_unreadable(unreadable)
    {
    }

    /// Whether the file in place could not be read (missing permission, not a
    /// regular file, too large), rather than the new version not be written.
    /// A caller that must not replace what it cannot read stops here for good.
    bool unreadable() const { return m_unreadable; }

  private:
    bool m_unreadable = false;
};

} // namespace velturine
