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
/// font asks for it from now on, and so do withScriptFamilies() and
/// scriptFamilyOr(). Where no such font is installed, fontconfig's own
/// stand-in draws them. For a language whose letters the Latin fonts draw
/// (Cyrillic), the application font is left as it is, but where the desktop
/// names no font of its own it names the family that draws its Latin letters,
/// if that has the language's too.
void useScriptFamilies(const QString &language);

/// `families` followed by the families useScriptFamilies() chose, for a control
/// that names its own fonts.
QStringList withScriptFamilies(QStringList families);

/// The family useScriptFamilies() chose, alone, or `families` where it chose
/// none: for a control that names its own fonts, but whose texts, Latin
/// digits among them, are the language's. The family drawn first gives a
/// text its Latin letters and digits, and one family that has every letter
/// spares start-up the look-up of stand-ins that several families make for
/// each script shown (Common, Han, Hiragana, Katakana...).
QStringList scriptFamilyOr(QStringList families);

} // namespace velturine
