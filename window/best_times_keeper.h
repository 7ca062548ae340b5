// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/board_size.h"
#include "engine/ports.h"
#include "scores/score_file.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <string>

class QWidget;

namespace velturine
{

/// Keeps the best times and statistics of every board in the player's best
/// times file, as the games are played: it hears each game's start and end,
/// asks a name for a finish on another board than the classic one, and saves
/// when a game ends and when the window closes. The file is read only when it
/// is first needed, never on the way to the first frame.
class BestTimesKeeper : public GameListener
{
  public:
    /// The best times kept in `file`.
    explicit BestTimesKeeper(std::filesystem::path file);

    /// The board played from now on.
    void setBoard(BoardSize size) { m_board = size; }
    /// The name of the picture set played from now on.
    void setPictures(const QString &name) { m_pictures = name; }
    /// The name the player gave last (for the top record, say); the next
    /// finish that enters a table takes it.
    void nameGiven(const std::string &name);
    /// A top record in the record file from before there were best times: on
    /// first use it becomes the classic table's first entry.
    void setEarlierRecord(std::optional<TopRecord> record) { m_earlierRecord = std::move(record); }
    /// The dialogs' parent window.
    void setWindow(QWidget *window) { m_window = window; }

    void gameStarted() override;
    void gameFinished(int seconds, int moves) override;
    void gameGivenUp(int seconds) override;

    /// Saves what is not saved yet; errors are kept for the Best Times dialog.
    void save();
    /// Opens the Best Times dialog on the board in play; `newest` marks the
    /// entry a finish just made.
    void showDialog(std::optional<int> newest = std::nullopt);

    /// The book, read from the file if it was not yet.
    const scores::ScoreBook &book();
    /// The name a finish takes when the player gave none: the last one given,
    /// else the account's full name, else the login name.
    std::string defaultName() const;

  private:
    void load();
    std::string key() const;

    scores::ScoreFile m_file;
    bool m_loaded = false;
    BoardSize m_board = kClassicBoard;
    QString m_pictures;
    std::string m_lastName;
    std::optional<TopRecord> m_earlierRecord;
    QString m_saveError;
    QWidget *m_window = nullptr;
};

} // namespace velturine
