// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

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
    const QStringList wanted = ownShapesOf(language);
    // The font database is read only for a language that asks for a family.
    const QStringList installed = wanted.isEmpty() ? QStringList() : QFontDatabase::families();
    QStringList families;
    for (const QString &family : wanted)
        if (installed.contains(family)) {
            // One is enough: each family named costs start-up a look-up.
            families.append(family);
            break;
        }
    // The desktop's font is left to the desktop, and follows its changes,
    // unless a family is to be added to it. A desktop family that has no font
    // of its own (the generic "Sans Serif" where no desktop names a font) is
    // drawn in the first of its stand-ins, which is the family added: every
    // text is then drawn in the added family. Naming that family alone draws
    // the same, without asking fontconfig for the stand-ins of the missing
    // family and of the one found, once for each script shown, which costs
    // start-up more than all the rest of its fonts.
    static bool changed = false;
    chosen() = families;
    if (families.isEmpty() && !changed)
        return;
    QFont font = desktop;
    if (!families.isEmpty())
        font.setFamilies(drawnAsNamed(desktop.family(), installed)
                             ? QStringList{desktop.family()} + families
                             : families);
    QApplication::setFont(font);
    changed = !families.isEmpty();
}

QStringList withScriptFamilies(QStringList families)
{
    return families + chosen();
}

} // namespace velturine
