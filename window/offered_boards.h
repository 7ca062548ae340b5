// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/board_size.h"

#include <QCoreApplication>
#include <QString>

#include <array>

namespace velturine
{

/// A board the Game menu offers.
struct OfferedBoard {
    BoardSize size;
    const char *text; ///< the menu's text, UTF-8, with its access key, untranslated
    const char *name; ///< the menu entry's object name
};

/// The boards the Game menu offers, smallest first.
inline constexpr std::array<OfferedBoard, 4> kOfferedBoards{{
    {kClassicBoard, QT_TRANSLATE_NOOP("Boards", "&Classic 4 \u00d7 3"), "BoardClassic1"},
    {{4, 4}, QT_TRANSLATE_NOOP("Boards", "&Medium 4 \u00d7 4"), "BoardMedium1"},
    {{6, 4}, QT_TRANSLATE_NOOP("Boards", "&Large 6 \u00d7 4"), "BoardLarge1"},
    {{6, 6}, QT_TRANSLATE_NOOP("Boards", "&Huge 6 \u00d7 6"), "BoardHuge1"},
}};

/// How the files name a board: columns "x" rows ("6x4").
inline QString boardKey(BoardSize size)
{
    return QStringLiteral("%1x%2").arg(size.columns).arg(size.rows);
}

/// The board's menu text in the player's language, with its access key.
inline QString boardText(const OfferedBoard &board)
{
    return QCoreApplication::translate("Boards", board.text);
}

/// The board's title without its access key ("Classic 4 × 3"), its spaces
/// non-breaking: a wrapped text never breaks a line inside it. Chinese and
/// Japanese menus write the key after the text in parentheses ("经典 4 × 3(&C)"),
/// which a title drops whole.
inline QString boardTitle(const OfferedBoard &board)
{
    QString title = boardText(board);
    const qsizetype key = title.size() - 4;
    if (key >= 0 && title.at(key) == QLatin1Char('(') && title.at(key + 1) == QLatin1Char('&') &&
        title.at(key + 3) == QLatin1Char(')'))
        title.truncate(key);
    return title.trimmed().remove(QLatin1Char('&')).replace(QLatin1Char(' '), QChar(0x00a0));
}

} // namespace velturine
