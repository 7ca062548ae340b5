// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace velturine
{

/// How one game against the computer ended, for the person.
enum class ComputerResult { Won, Drawn, Lost };

/// The games on one board against the computer at one level.
struct ComputerResultsRow {
    QString level; // "Easy", as the player's language names it
    int games = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    QList<ComputerResult> recent; // the last ten, the oldest first
};

/// What the Best Times dialog shows of a board's games against the computer.
struct ComputerResults {
    QList<ComputerResultsRow> rows; // the levels played, Easy first
    QString notice;                 // why the results may not last; empty when all is well
};

} // namespace velturine
