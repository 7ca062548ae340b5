// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <optional>

namespace velturine
{

namespace
{

/// The letters a language is written in, where they are not Latin.
std::optional<QFontDatabase::WritingSystem> writingSystemOf(const QString &language)
{
    const QString base = language.section(QLatin1Char('_'), 0, 0);
    if (base == QLatin1String("zh"))
        return language == QLatin1String("zh_TW") || language == QLatin1String("zh_HK")
                   ? QFontDatabase::TraditionalChinese
                   : QFontDatabase::SimplifiedChinese;
    if (base == QLatin1String("ja"))
        return QFontDatabase::Japanese;
    if (base == QLatin1String("ko"))
        return QFontDatabase::Korean;
    if (base == QLatin1String("ru") || base == QLatin1String("uk") || base == QLatin1String("bg"))
        return QFontDatabase::Cyrillic;
    return std::nullopt;
}

/// The families that draw a language's characters in its own shapes, best first.
QStringList ownShapesOf(const QString &language)
{
    const auto system = writingSystemOf(language);
    if (!system)
        return {};
    switch (*system) {
    case QFontDatabase::SimplifiedChinese:
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC")};
    case QFontDatabase::TraditionalChinese:
        return {QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Source Han Sans TC")};
    case QFontDatabase::Japanese:
        return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP")};
    case QFontDatabase::Korean:
        return {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Source Han Sans KR")};
    default:
        return {};
    }
}

/// Whether Qt draws `family` in a font of that name: an installed family as
/// Qt's font database lists them (`listed`). The generic names Qt lists
/// besides ("Sans Serif", "Serif", "Monospace") have no font of their own:
/// Qt draws them in a stand-in.
bool drawnAsNamed(const QString &family, const QStringList &listed)
{
    for (const char *generic : {"Sans Serif", "Serif", "Monospace"})
        if (family.compare(QLatin1String(generic), Qt::CaseInsensitive) == 0)
            return false;
    // A family of several foundries is listed once for each, "Name [Foundry]".
    return std::any_of(listed.cbegin(), listed.cend(), [&family](const QString &entry) {
        return entry.section(QStringLiteral(" ["), 0, 0).compare(family, Qt::CaseInsensitive) == 0;
    });
}

QStringList &chosen()
{
    static QStringList families;
    return families;
}

} // namespace

bool scriptIsDrawn(const QString &language)
{
    const auto system = writingSystemOf(language);
    return !system || !QFontDatabase::families(*system).isEmpty();
}

void useScriptFamilies(const QString &language)
{
    // The application's own font as the desktop gave it, before any family was added.
    static const QFont desktop = QApplication::font();
    const auto system = writingSystemOf(language);
    const QStringList wanted = ownShapesOf(language);
    // The font database is read only for a language of letters of its own.
    const QStringList installed = system ? QFontDatabase::families() : QStringList();
    QStringList families;
    for (const QString &family : wanted)
        if (installed.contains(family)) {
            // One is enough: each family named costs start-up a look-up.
            families.append(family);
            break;
        }
    chosen() = families;
    // The desktop's font is left to the desktop, and follows its changes,
    // unless a family is to be named for it. A desktop family that has no font
    // of its own (the generic "Sans Serif" where no desktop names a font) is
    // drawn in the first of its stand-ins, which for each script shown Qt asks
    // fontconfig for, and a look-up costs start-up more than all the rest of
    // the font:
    // - where a family is added for the language, it is the first stand-in,
    //   and every text is drawn in it: it is named alone;
    // - where the Latin fonts draw the language's letters (Cyrillic), the
    //   family that draws the generic family's Latin letters is named alone
    //   if it has the language's letters too, which are then drawn in the
    //   same family as the Latin ones.
    const bool generic = system && !drawnAsNamed(desktop.family(), installed);
    QStringList named;
    if (!families.isEmpty())
        named = generic ? families : QStringList{desktop.family()} + families;
    else if (generic && wanted.isEmpty()) {
        const QString drawing = QFontInfo(desktop).family();
        if (QFontDatabase::writingSystems(drawing).contains(*system))
            named = QStringList{drawing};
    }
    static bool changed = false;
    if (named.isEmpty() && !changed)
        return;
    QFont font = desktop;
    if (!named.isEmpty())
        font.setFamilies(named);
    QApplication::setFont(font);
    changed = !named.isEmpty();
}

QStringList withScriptFamilies(QStringList families)
{
    return families + chosen();
}

QStringList scriptFamilyOr(QStringList families)
{
    return chosen().isEmpty() ? families : chosen();
}

} // namespace velturine
