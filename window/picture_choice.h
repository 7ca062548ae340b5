// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <filesystem>

namespace velturine
{

/// Remembers the picture set the player chose, in its own section of the
/// settings file ([Pictures] Set=<key>), apart from the window's section. It
/// writes only when the player chooses, so a player who never does keeps the
/// file exactly as the window alone would write it.
class PictureChoice
{
  public:
    /// A choice kept in `file`.
    explicit PictureChoice(std::filesystem::path file);

    /// The key of the set last chosen (PictureCatalog::Entry::key), empty when
    /// none was ever chosen or the file cannot be read.
    QString load() const;
    /// Stores `key` as the chosen set; throws Error when the file cannot be written.
    void save(const QString &key) const;

  private:
    std::filesystem::path m_file;
};

} // namespace velturine
