// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace velturine
{

/// Reads one environment variable; empty when it is unset.
using EnvironmentReader = std::function<QString(const char *name)>;

/// The catalogue names to try for the player's language, best first ("de_AT",
/// "de", ...), as the desktop's locale asks: LC_ALL, else LC_MESSAGES, else
/// LANG names the locale, and LANGUAGE may list languages before it. Empty when
/// the game is to speak English: an English, C or POSIX locale, no locale at
/// all, or English listed before any other language.
QStringList wantedLanguages(const EnvironmentReader &environment);
/// wantedLanguages() of the program's own environment.
QStringList wantedLanguages();

/// Where the game's catalogues are installed, found from the executable's
/// place as the picture sets are; the build tree has the same layout.
QString shippedTranslations();

/// Makes the game speak the first of `languages` whose catalogue (velturine_<name>.qm)
/// is in `folder` and sound (CatalogueCheck), Qt's own catalogue of that
/// language included, and returns its name; returns an empty text and
/// changes nothing when none is there: a damaged catalogue is passed over, and
/// so is one whose letters no installed font draws. The texts of a language
/// with letters of its own are drawn in a font of its shapes
/// (useScriptFamilies()).
/// Call it once the application object exists and before any window is built.
QString installTranslations(const QStringList &languages, const QString &folder);

} // namespace velturine
