// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_choice.h"

#include "common/errors.h"
#include "profile/profile.h"

#include <system_error>
#include <utility>

namespace velturine
{

namespace
{

constexpr char kSection[] = "Pictures";
constexpr char kKey[] = "Set";

} // namespace

PictureChoice::PictureChoice(std::filesystem::path file) : m_file(std::move(file)) {}

QString PictureChoice::load() const
{
    return QString::fromStdString(profile::readString(m_file, kSection, kKey, ""));
}

void PictureChoice::save(const QString &key) const
{
    // A player may choose before the window has ever saved its own settings,
    // which creates the folder otherwise.
    std::error_code ignored;
    std::filesystem::create_directories(m_file.parent_path(), ignored);
    try {
        profile::writeString(m_file, kSection, kKey, key.toStdString());
    } catch (const profile::WriteError &e) {
        throw Error(e.what());
    }
}

} // namespace velturine
