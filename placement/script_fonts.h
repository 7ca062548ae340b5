// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace velturine
{

/// Whether an installed font draws the letters of `language` ("ja", "zh_CN",
/// "ru"...): a catalogue whose letters no font has would show the player boxes.
/// True for the languages of the Latin letters, which every font has.
bool scriptIsDrawn(const QString &language);

/// Makes the game's texts in `language` draw its letters in a font of that
/// language's own shapes where the game's Latin fonts have none: Chinese and
/// Japanese share characters drawn differently, and fontconfig would pick by
/// the desktop's locale, not by the language the game speaks. The application
/// font asks for it from now on, and so does withScriptFamilies(). Nothing
/// changes for a language the Latin fonts draw, nor where no such font is
/// installed (fontconfig's own stand-in then draws them).
void useScriptFamilies(const QString &language);

/// `families` followed by the families useScriptFamilies() chose, for a control
/// that names its own fonts.
QStringList withScriptFamilies(QStringList families);

} // namespace velturine
