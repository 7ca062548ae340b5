// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace windowtest
{

/// The languages the game ships a catalogue of, as i18n/languages.txt lists
/// them ("de", "pt_BR", ...); the build hands the list to the tests.
inline QStringList shippedLanguages()
{
    return QStringLiteral(VELTURINE_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace windowtest
