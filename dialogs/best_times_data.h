// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "computer_results_data.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace velturine
{

/// One entry of a board's best times, as the Best Times dialog shows it.
struct BestTimesRow {
    QString name;
    int seconds = 0;
    int moves = 0;
    QString pictures;                        // the picture set the game was played with
    QString date;                            // already formatted for display
    std::optional<int> slips = std::nullopt; // none for a game kept before slips were counted
};

/// One of a board's last finished games whose slips were counted.
struct RecentGameRow {
    int seconds = 0;
    int slips = 0;
    QString date; // empty for none
};

/// Everything the Best Times dialog shows of one board. Plain data, filled in
/// by the window, so that the dialogs depend neither on the game nor on the
/// stored scores.
struct BestTimesBoard {
    QString key;              // "4x3", passed back to the reset function
    QString title;            // "Classic 4 × 3", shown in the board choice
    QList<BestTimesRow> rows; // best first, at most ten
    int newestRow = -1;       // the entry of the finish just made, -1 for none
    int started = 0;
    int finished = 0;
    int givenUp = 0;
    qint64 secondsPlayed = 0;
    std::optional<double> averageSeconds;
    std::optional<int> fewestMoves;
    QList<int> recentTimes;   // the last finished games, oldest first
    ComputerResults computer; // the games against the computer on this board
    std::optional<double> averageSlips;
    QList<RecentGameRow> recentGames; // those of them whose slips were counted
};

} // namespace velturine
