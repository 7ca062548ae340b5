// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "best_times_data.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace velturine
{

/// The application title: the caption of the plain message and of the error box.
/// A constant rather than QGuiApplication::applicationDisplayName(), because on
/// X11 Qt appends a set display name to every window title ("Information — ...").
inline constexpr char applicationTitle[] = "Velturine 1.0";

/// How a message dialog ended: its OK button (also Enter and Escape), or the
/// title bar's close box (or the dialog vanishing while open, e.g. at quit).
enum class DialogResult { OK, Cancel };

// Every dialog is modal: the call returns only after the dialog has closed, and
// meanwhile its nested event loop goes on delivering timer ticks, so timer
// handlers (even the one that made the call) may run nested inside it.
// Each dialog is placed centred on the primary screen by its outer (frame) size.

/// Information box: caption "Information", information icon, the text, one OK button.
DialogResult showInformation(const QString &text);
/// The information box, no wider than `maxWidth` pixels where its text can
/// wrap to fit: a message about a window, shown over it.
DialogResult showInformation(const QString &text, int maxWidth);

/// Plain message: caption applicationTitle, no icon, the text, one OK button.
void showPlainMessage(const QString &text);

/// Text prompt: returns the typed text when confirmed, `initial` when cancelled.
QString inputText(const QString &caption, const QString &prompt, const QString &initial);

/// How the name prompt of a place in the best times ended.
struct PlaceNameAnswer {
    QString name;               ///< the typed text when confirmed, `initial` when cancelled
    bool showBestTimes = false; ///< confirmed with "Best Times..." rather than OK
};

/// Text prompt with a third button, "Best Times...", that confirms the name as
/// OK does and asks for the Best Times dialog to follow.
PlaceNameAnswer inputPlaceName(const QString &caption, const QString &prompt,
                               const QString &initial);

/// The application's error box: caption applicationTitle, stop icon, one OK button.
/// The message is shown as given, so the caller adds its full stop.
void showError(const QString &message);

/// The message of the error box `widget` as it was given, when `widget` is an
/// error box that showError() opened; nothing for any other widget. For what
/// outlives the player's reading of an open box (the session's log at its end).
std::optional<QString> errorBoxMessage(const QWidget *widget);

/// The Best Times dialog over `parent` (the active window when none), showing
/// boards[current] first and `notice` above its table when not empty. `reset`
/// clears the board of the given key and returns its new data, nothing when it
/// failed.
void showBestTimes(const QList<BestTimesBoard> &boards, int current, const QString &notice,
                   std::function<std::optional<BestTimesBoard>(const QString &)> reset,
                   QWidget *parent = nullptr);

/// The dialog that names the folder of the player's own pictures (`folder`,
/// full path, selectable and with a button that copies it) and says how its
/// pictures become sets of at least `minimumCount`; `opened` says whether the
/// desktop has opened the folder as well. Over `parent`, the active window
/// when none.
void showFolder(const QString &folder, bool opened, int minimumCount, QWidget *parent = nullptr);

/// Object names of the open dialogs and their controls, for tests that find the
/// dialog through QApplication::activeModalWidget() and drive it.
namespace dialognames
{
/// The dialog windows, one per kind.
inline constexpr char informationDialog[] = "informationDialog";
inline constexpr char plainMessageDialog[] = "plainMessageDialog";
inline constexpr char inputDialog[] = "inputDialog";
inline constexpr char errorDialog[] = "errorDialog";
inline constexpr char bestTimesDialog[] = "bestTimesDialog";
inline constexpr char folderDialog[] = "folderDialog";
/// The QMessageBox of the Best Times dialog that asks before clearing a board.
inline constexpr char resetConfirmation[] = "resetConfirmation";
/// QPushButton "OK" in every dialog; "Cancel" in the text prompt only;
/// "Best Times..." in the prompt for a place in the best times only.
inline constexpr char okButton[] = "okButton";
inline constexpr char cancelButton[] = "cancelButton";
inline constexpr char bestTimesButton[] = "bestTimesButton";
/// QLabel with the message text (information box, plain message, error box;
/// how sets are made in the folder dialog).
inline constexpr char messageLabel[] = "messageLabel";
/// QLabel with the icon (information box and error box).
inline constexpr char iconLabel[] = "iconLabel";
/// QLabel with the prompt, and the QLineEdit, of the text prompt; the folder
/// dialog's line above the path.
inline constexpr char promptLabel[] = "promptLabel";
inline constexpr char nameEdit[] = "nameEdit";
/// The folder dialog's read-only QLineEdit with the path, and its QPushButton
/// that copies the path to the clipboard.
inline constexpr char folderPath[] = "folderPath";
inline constexpr char copyButton[] = "copyButton";
/// The Best Times dialog: QLabel with the notice (only when one is given),
/// QComboBox of the boards, QTableWidget of the times and the QLabel shown in
/// its place when there are none, QLabel with the statistics, the chart of
/// recent times, and the QPushButtons "Reset..." and "Close".
inline constexpr char noticeLabel[] = "noticeLabel";
inline constexpr char boardChoice[] = "boardChoice";
inline constexpr char bestTimesTable[] = "bestTimesTable";
inline constexpr char noTimesLabel[] = "noTimesLabel";
inline constexpr char statisticsLabel[] = "statisticsLabel";
inline constexpr char timesChart[] = "timesChart";
inline constexpr char resetButton[] = "resetButton";
inline constexpr char closeButton[] = "closeButton";
} // namespace dialognames

} // namespace velturine
