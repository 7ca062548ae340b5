// SPDX-License-Identifier: GPL-3.0-or-later
// The Best Times dialog fed with plain data, as the window fills it in, and
// driven as a player would. Runs on the offscreen platform.
#include "dialog_watchdog.h"
#include "dialogs/best_times_dialog.h"
#include "dialogs/dialogs.h"
#include "dialogs/times_chart.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <optional>

using namespace velturine;
namespace names = velturine::dialognames;

namespace
{

// Checks the Best Times dialog from outside, through its widgets' object names, texts and
// accessible descriptions. The board builders supply plain data that a test may change before
// giving it to a dialog, and small helpers read back what is shown. Clearing goes through
// FakeReset, which notes the key it was asked for and answers with an empty board or with nothing.
// Where a dialog or question blocks its caller, the test queues its action on a zero timer first,
// so that it runs inside the nested event loop. A watchdog runs around each case, and afterwards
// no window may be left.
BestTimesBoard classic()
{
    BestTimesBoard board;
    board.key = "4x3";
    board.title = "Classic 4 × 3";
    board.rows = {{"Ann", 7, 16, "Photos", "2024-05-02"},
                  {"Bo", 59, 21, "Animals", "2024-04-30"},
                  {"Cy", 60, 24, "Food", "2024-03-14"},
                  {"Di", 65, 30, "Photos", "2023-12-24"}};
    // Counted from zero: row 1 is Bo, shown with rank 2.
    board.newestRow = 1;
    board.started = 12;
    board.finished = 9;
    board.givenUp = 2;
    board.secondsPlayed = 845;
    // Shown rounded to 65 seconds, 01:05. Cutting off the fraction would give 01:04, so the figure
    // tells the two apart.
    board.averageSeconds = 64.6;
    board.fewestMoves = 16;
    // Oldest first, unlike the rows, which run from the best time down: the latest game here is
    // the one of 59 seconds.
    board.recentTimes = {65, 7, 60, 59};
    return board;
}

// Sets no newest row, and the test that switches boards relies on that default marking nothing.
BestTimesBoard medium()
{
    BestTimesBoard board;
    board.key = "4x4";
    board.title = "Medium 4 × 4";
    board.rows = {{"Eve", 95, 28, "Food", "2024-06-01"}, {"Fay", 130, 35, "Photos", "2024-06-02"}};
    board.started = 3;
    board.finished = 2;
    board.secondsPlayed = 300;
    board.averageSeconds = 112.5;
    board.fewestMoves = 28;
    // The latest time is also the best, so the chart's summary names 01:35 twice.
    board.recentTimes = {130, 95};
    return board;
}

// A board nobody has finished yet.
BestTimesBoard large()
{
    BestTimesBoard board;
    board.key = "6x4";
    board.title = "Large 6 × 4";
    board.started = 1;
    board.givenUp = 1;
    board.secondsPlayed = 40;
    return board;
}

// The order matters: tests pick boards by index, 0 for Classic, 1 for Medium and 2 for Large.
QList<BestTimesBoard> allBoards()
{
    return {classic(), medium(), large()};
}

// What the window's reset function was asked, and what it answers.
struct FakeReset {
    QStringList keys;
    bool succeeds = true;

    // The returned function keeps a pointer to this object, so the object must outlive the dialog
    // that holds the function; tests declare it before the dialog. The answer is decided at the
    // time of the call, from `succeeds`.
    BestTimesDialog::Reset function()
    {
        return [this](const QString &key) -> std::optional<BestTimesBoard> {
            // Noted before the failure is decided, so that a reset that fails still counts as
            // asked for.
            keys << key;
            if (!succeeds)
                return std::nullopt;
            // Only key and title are filled in; the figures keep the defaults of a new board,
            // which the dialog is expected to show as no games started. The title can be fixed
            // because the one test that confirms a reset does so on the Medium board.
            BestTimesBoard cleared;
            cleared.key = key;
            cleared.title = "Medium 4 × 4";
            return cleared;
        };
    }
};

// Searches the whole tree below the dialog by type and object name, and gives null when nothing
// matches. Most callers use the result at once, so a renamed widget needs its name constant kept
// in step.
template <typename T> T *child(const QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

QTableWidget *table(const QWidget *dialog)
{
    return child<QTableWidget>(dialog, names::bestTimesTable);
}

// A cell without an item reads as an empty text, so a gap in the table shows up as a failed
// comparison and not as a crash.
QStringList rowTexts(const QTableWidget *table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        texts << (table->item(row, c) ? table->item(row, c)->text() : QString());
    return texts;
}

// One string per row keeps the columns of an entry together, so a failed comparison shows which
// entry and which column differ.
QStringList allRows(const QTableWidget *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
        rows << rowTexts(table, r).join(" | ");
    return rows;
}

// One plain cell is enough to make the row count as not bold. Each cell must have an item.
bool rowIsBold(const QTableWidget *table, int row)
{
    for (int c = 0; c < table->columnCount(); ++c)
        if (!table->item(row, c)->font().bold())
            return false;
    return true;
}

// The selection model lists a row here only when all its columns are selected, so a single
// selected cell gives an empty list.
QList<int> selectedRows(const QTableWidget *table)
{
    QList<int> rows;
    for (const QModelIndex &index : table->selectionModel()->selectedRows())
        rows << index.row();
    return rows;
}

// Which of the table and the "No times yet" text the player sees.
bool showsTable(const QWidget *dialog)
{
    // isVisibleTo() tells whether a widget would show once the dialog does, so this also works on
    // a dialog that was never shown.
    return table(dialog)->isVisibleTo(dialog) &&
           !child<QLabel>(dialog, names::noTimesLabel)->isVisibleTo(dialog);
}

// Not simply the opposite of showsTable(): with both widgets showing, or neither, both functions
// answer false.
bool showsNoTimes(const QWidget *dialog)
{
    return !table(dialog)->isVisibleTo(dialog) &&
           child<QLabel>(dialog, names::noTimesLabel)->isVisibleTo(dialog);
}

QString statistics(const QWidget *dialog)
{
    return child<QLabel>(dialog, names::statisticsLabel)->text();
}

// Setting the index from code emits currentIndexChanged but not activated, so the dialog has to
// follow the first of these for the tests to see another board.
void choose(const QWidget *dialog, int board)
{
    child<QComboBox>(dialog, names::boardChoice)->setCurrentIndex(board);
}

enum class Answer { Yes, No, Escape, Enter };

// What the confirmation showed before it was answered.
struct Question {
    // Stays false when no message box was open at the time the timer fired, which lets a test tell
    // a missing question from an answered one.
    bool asked = false;
    QString objectName;
    QString text;
    bool noIsDefault = false;
};

// Clicks "Reset..." and answers the question it asks from inside its own loop.
Question answerReset(QWidget *dialog, Answer answer)
{
    Question question;
    // Queued before the click, because the click does not return until the question is answered.
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Everything is copied out before the answer, since the box may be gone once it is given.
        question.asked = true;
        question.objectName = box->objectName();
        question.text = box->text();
        question.noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        // Each branch returns the void result of its call, which leaves the switch without a
        // break.
        switch (answer) {
        case Answer::Yes:
            return box->button(QMessageBox::Yes)->click();
        case Answer::No:
            return box->button(QMessageBox::No)->click();
        case Answer::Escape:
            return QTest::keyClick(box, Qt::Key_Escape);
        case Answer::Enter:
            return QTest::keyClick(box, Qt::Key_Return);
        }
    });
    QTest::mouseClick(child<QPushButton>(dialog, names::resetButton), Qt::LeftButton);
    return question;
}

// Pixels close to the mark colour belong to the dot; the line is drawn in the
// text colour, and only the dot's smoothed rim strays further.
bool isMark(QRgb pixel, const QColor &mark)
{
    // Each colour channel may differ by up to 7 from the mark; a difference of 8 in a single one
    // already rules the pixel out.
    const QColor c(pixel);
    return std::abs(c.red() - mark.red()) < 8 && std::abs(c.green() - mark.green()) < 8 &&
           std::abs(c.blue() - mark.blue()) < 8;
}

// The mean x of the marked pixels of the painted chart, as a fraction of its
// width; nothing when no mark was painted.
std::optional<double> markPosition(const QList<int> &times)
{
    // Has no parent and is never shown: grab() paints it into a pixmap. It is destroyed on return,
    // so cleanup() does not find it among the top-level widgets.
    TimesChart chart(nullptr);
    chart.resize(300, 80);
    chart.setTimes(times);
    const QImage image = chart.grab().toImage();
    const QColor mark = chart.palette().color(QPalette::Highlight);
    double sum = 0;
    int count = 0;
    // Runs over the size of the image and not over 300 by 80, as a grabbed picture can have more
    // pixels than the widget has units on a scaled display. Dividing by the image's width below
    // makes the result independent of that.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isMark(image.pixel(x, y), mark)) {
                sum += x;
                ++count;
            }
    if (count == 0)
        return std::nullopt;
    // The sum is a double, so neither division drops the fraction: a mean x of 150 in an image 300
    // wide gives 0.5.
    return sum / count / image.width();
}

} // namespace

// Columns of test data hold their values through Qt's meta type system, so both types are declared
// before the first addColumn() that names them.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(BestTimesBoard)

class BestTimesDialogTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup();

    void tableShowsEachEntryInItsColumns();
    void timesShowAsTheClockDoes_data();
    void timesShowAsTheClockDoes();
    void tableIsReadOnlyAndSelectsWholeRows();
    void newestEntryIsMarked_data();
    void newestEntryIsMarked();
    void emptyBoardShowsNoTimesYet();
    void statisticsShowEachFigure_data();
    void statisticsShowEachFigure();
    void choosingBoardShowsThatBoard();
    void noticeShowsOnlyWhenGiven_data();
    void noticeShowsOnlyWhenGiven();
    void tenLongRowsFitSmallScreen();

    void resetAsksFirstAndClearsOnlyOnYes_data();
    void resetAsksFirstAndClearsOnlyOnYes();
    void resetIsOffWithoutResetFunction();
    void dialogGoingWhileQuestionIsOpenClearsNothing();

    void chartSummarisesRecentTimes_data();
    void chartSummarisesRecentTimes();
    void chartMarksBestTimeWhereItCame_data();
    void chartMarksBestTimeWhereItCame();
    void slipsShowWhereGamesHaveThem();

    void tabVisitsEveryControlInOrder();
    void openBoardListKeepsEnterAndEscape();
    void closesAndIsDestroyed_data();
    void closesAndIsDestroyed();

  private:
    dialogtest::DialogWatchdog m_watchdog;
};

// Qt Test calls this before each test function, and for a function with data before each of its
// rows, so the watchdog is started anew for every row.
void BestTimesDialogTest::init()
{
    m_watchdog.start();
}

void BestTimesDialogTest::cleanup()
{
    // Stopped before the checks, because a failing QVERIFY leaves the function at once and would
    // leave the watchdog running.
    m_watchdog.stop();
    QVERIFY2(!QApplication::activeModalWidget(), "a dialog is still open");
    // The list includes hidden windows too, so a dialog that was closed but not destroyed fails
    // here.
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void BestTimesDialogTest::tableShowsEachEntryInItsColumns()
{
    // The arguments are the boards, the index of the one shown first, the notice, the reset
    // function and the parent. An empty notice and an empty reset function are both allowed.
    BestTimesDialog dialog(allBoards(), 0, {}, {}, nullptr);
    QCOMPARE(dialog.objectName(), names::bestTimesDialog);
    QCOMPARE(dialog.windowTitle(), "Best Times");
    QTableWidget *times = table(&dialog);
    QVERIFY(times);
    QCOMPARE(times->accessibleName(), "Best Times");
    QStringList headers;
    for (int c = 0; c < times->columnCount(); ++c)
        headers << times->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"Rank", "Name", "Time", "Moves", "Pictures", "Date"}));
    // The rank is not part of the board's data: it is the row's position counted from one. The
    // times change form at a minute, from "59 seconds" to "01:00".
    QCOMPARE(allRows(times), (QStringList{
                                 "1 | Ann | 07 seconds | 16 | Photos | 2024-05-02",
                                 "2 | Bo | 59 seconds | 21 | Animals | 2024-04-30",
                                 "3 | Cy | 01:00 | 24 | Food | 2024-03-14",
                                 "4 | Di | 01:05 | 30 | Photos | 2023-12-24",
                             }));
    QVERIFY(showsTable(&dialog));
}

void BestTimesDialogTest::timesShowAsTheClockDoes_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no time at all") << 0 << "00 seconds";
    QTest::newRow("one digit gets a leading zero") << 7 << "07 seconds";
    QTest::newRow("last second under a minute") << 59 << "59 seconds";
    QTest::newRow("a whole minute") << 60 << "01:00";
    QTest::newRow("a minute and some") << 65 << "01:05";
    QTest::newRow("last second under an hour") << 3599 << "59:59";
    // 6000 seconds are 100 minutes, and no hours are split off. The time played among the
    // statistics does split them off, as 3723 seconds there read 1:02:03.
    QTest::newRow("past an hour the minutes go on") << 6000 << "100:00";
}

void BestTimesDialogTest::timesShowAsTheClockDoes()
{
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    BestTimesBoard board = classic();
    // The board's newest row stays at 1, past the only row left, which marks nothing and does not
    // touch the text compared.
    board.rows = {{"Ann", seconds, 16, "Photos", "2024-05-02"}};
    BestTimesDialog dialog({board}, 0, {}, {}, nullptr);
    QCOMPARE(table(&dialog)->item(0, 2)->text(), shown);
}

void BestTimesDialogTest::tableIsReadOnlyAndSelectsWholeRows()
{
    BestTimesDialog dialog(allBoards(), 0, {}, {}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget *times = table(&dialog);
    // The rectangle is in the coordinates of the viewport, which is why the mouse events go to the
    // viewport and the keys to the table.
    const QPoint name = times->visualItemRect(times->item(2, 1)).center();

    QTest::mouseClick(times->viewport(), Qt::LeftButton, {}, name);
    QCOMPARE(selectedRows(times), QList<int>{2});
    // One click on the name selects as many cells as there are columns, which shows that selection
    // goes by whole rows.
    QCOMPARE(times->selectedItems().size(), times->columnCount());

    // Neither a double click nor F2 nor typing opens an editor on a name.
    QTest::mouseDClick(times->viewport(), Qt::LeftButton, {}, name);
    QTest::keyClick(times, Qt::Key_F2);
    QTest::keyClicks(times, "Zed");
    // The editor of a text cell would be a line edit somewhere below the table, and findChild()
    // looks through all levels.
    QVERIFY(!times->findChild<QLineEdit *>());
    QCOMPARE(times->item(2, 1)->text(), "Cy");
}

void BestTimesDialogTest::newestEntryIsMarked_data()
{
    QTest::addColumn<int>("newestRow");
    QTest::addColumn<QList<int>>("marked");
    QTest::newRow("the best") << 0 << QList<int>{0};
    QTest::newRow("one in the middle") << 2 << QList<int>{2};
    QTest::newRow("the last") << 3 << QList<int>{3};
    QTest::newRow("none after no finish") << -1 << QList<int>{};
    // The four rows are numbered 0 to 3, so 4 is the first index out of range. It has to be
    // ignored just as -1 is.
    QTest::newRow("a row the board does not have") << 4 << QList<int>{};
}

void BestTimesDialogTest::newestEntryIsMarked()
{
    QFETCH(int, newestRow);
    QFETCH(QList<int>, marked);
    BestTimesBoard board = classic();
    board.newestRow = newestRow;
    BestTimesDialog dialog({board}, 0, {}, {}, nullptr);
    QTableWidget *times = table(&dialog);
    QCOMPARE(selectedRows(times), marked);
    // Goes through the unmarked rows as well, so a bold font on a second row fails.
    for (int r = 0; r < times->rowCount(); ++r)
        QCOMPARE(rowIsBold(times, r), marked.contains(r));
    // The current row is where the arrow keys start from, so it has to go with the mark. With no
    // mark its place is left open.
    if (!marked.isEmpty())
        QCOMPARE(times->currentRow(), marked.first());
}

void BestTimesDialogTest::emptyBoardShowsNoTimesYet()
{
    BestTimesDialog dialog({large()}, 0, {}, {}, nullptr);
    QVERIFY(showsNoTimes(&dialog));
    QCOMPARE(child<QLabel>(&dialog, names::noTimesLabel)->text(), "No times yet");
    QCOMPARE(table(&dialog)->rowCount(), 0);
}

void BestTimesDialogTest::statisticsShowEachFigure_data()
{
    QTest::addColumn<BestTimesBoard>("board");
    QTest::addColumn<QStringList>("figures");

    // 845 seconds are 14 minutes and 5 seconds, shown as 14:05, and the average of 64.6 is rounded
    // to 65 seconds, shown as 01:05.
    QTest::newRow("every figure") << classic()
                                  << QStringList{"Games started: 12",   "Finished: 9",
                                                 "Given up: 2",         "Time played: 14:05",
                                                 "Average time: 01:05", "Fewest moves: 16"};
    // Nothing finished: no average and no fewest moves to speak of.
    QTest::newRow("none finished")
        << large() << QStringList{"Games started: 1",        "Finished: 0",     "Given up: 1",
                                  "Time played: 40 seconds", "Average time: –", "Fewest moves: –"};
    // Reused for two rows: each row of test data takes a copy of the board, so the changes made
    // later do not reach the row before.
    BestTimesBoard long_ = medium();
    // 3600 + 2 × 60 + 3 seconds, so each of the three parts has its own value and a swap would
    // show. The average of 7.4 rounds down, where the 64.6 of the first board rounds up.
    long_.secondsPlayed = 3723;
    long_.averageSeconds = 7.4;
    QTest::newRow("hours played, short average")
        << long_ << QStringList{"Time played: 1:02:03", "Average time: 07 seconds"};
    // Three days are 259200 seconds, or 72 hours, and the hours go on past 24. The LL suffix makes
    // the product 64 bits wide.
    long_.secondsPlayed = 3LL * 24 * 3600;
    QTest::newRow("days played count in hours") << long_ << QStringList{"Time played: 72:00:00"};
}

void BestTimesDialogTest::statisticsShowEachFigure()
{
    QFETCH(BestTimesBoard, board);
    QFETCH(QStringList, figures);
    BestTimesDialog dialog({board}, 0, {}, {}, nullptr);
    const QString text = statistics(&dialog);
    // Looks for each figure anywhere in the text, so a row may list just the figures it is about,
    // and the layout between them is free to change.
    for (const QString &figure : figures)
        QVERIFY2(text.contains(figure), qPrintable(text));
}

void BestTimesDialogTest::choosingBoardShowsThatBoard()
{
    // Opened on the board being played, here the second.
    BestTimesDialog dialog(allBoards(), 1, {}, {}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Taken before the first switch and compared after the last one, when each of the three boards
    // has been shown.
    const QSize size = dialog.size();
    auto *choice = child<QComboBox>(&dialog, names::boardChoice);
    QStringList titles;
    for (int i = 0; i < choice->count(); ++i)
        titles << choice->itemText(i);
    QCOMPARE(titles, (QStringList{"Classic 4 × 3", "Medium 4 × 4", "Large 6 × 4"}));
    QCOMPARE(choice->currentIndex(), 1);
    QCOMPARE(allRows(table(&dialog)), (QStringList{"1 | Eve | 01:35 | 28 | Food | 2024-06-01",
                                                   "2 | Fay | 02:10 | 35 | Photos | 2024-06-02"}));
    QVERIFY(statistics(&dialog).contains("Games started: 3"));
    // Fetched once and used after every switch, so the dialog has to refill this chart and not put
    // a new one in its place.
    auto *chart = child<TimesChart>(&dialog, names::timesChart);
    QCOMPARE(chart->accessibleDescription(), "Last 2 finishing times, best 01:35, latest 01:35");

    choose(&dialog, 0);
    QVERIFY(showsTable(&dialog));
    QCOMPARE(table(&dialog)->rowCount(), 4);
    QCOMPARE(table(&dialog)->item(0, 1)->text(), "Ann");
    QCOMPARE(selectedRows(table(&dialog)), QList<int>{1});
    QVERIFY(statistics(&dialog).contains("Games started: 12"));
    QCOMPARE(chart->accessibleDescription(),
             "Last 4 finishing times, best 07 seconds, latest 59 seconds");

    // Straight on to a board with fewer rows: nothing left over of the last one,
    // neither rows nor the mark.
    choose(&dialog, 1);
    QCOMPARE(allRows(table(&dialog)).size(), 2);
    QCOMPARE(selectedRows(table(&dialog)), QList<int>{});
    // Row 1 was the bold one on the board just left, so a font that was not put back would show in
    // exactly this row.
    QVERIFY(!rowIsBold(table(&dialog), 1));

    choose(&dialog, 2);
    QVERIFY(showsNoTimes(&dialog));
    QVERIFY(statistics(&dialog).contains("Games started: 1"));
    QCOMPARE(chart->accessibleDescription(), "No finished games yet");

    // Back to a board with times: the table comes back.
    choose(&dialog, 0);
    QVERIFY(showsTable(&dialog));
    QCOMPARE(table(&dialog)->rowCount(), 4);
    // The dialog keeps its size whatever board it shows.
    QCOMPARE(dialog.size(), size);
}

void BestTimesDialogTest::noticeShowsOnlyWhenGiven_data()
{
    QTest::addColumn<QString>("notice");
    QTest::newRow("none") << QString();
    QTest::newRow("times cannot be saved")
        << "Best times cannot be saved: the folder ~/.local/share/velturine is read-only.";
}

void BestTimesDialogTest::noticeShowsOnlyWhenGiven()
{
    QFETCH(QString, notice);
    BestTimesDialog dialog(allBoards(), 0, notice, {}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *label = child<QLabel>(&dialog, names::noticeLabel);
    // A label that does not exist and one that is hidden both count as no notice, so the dialog
    // may do either.
    QCOMPARE(label && label->isVisible(), !notice.isEmpty());
    if (label) {
        QCOMPARE(label->text(), notice);
        // Brings the table's top edge into the dialog's coordinates, so the two can be compared
        // and the notice shown to stand above the table.
        QVERIFY(label->geometry().bottom() < table(&dialog)->mapTo(&dialog, QPoint(0, 0)).y());
        // The whole notice is shown, not cut off by the table below it.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }
}

void BestTimesDialogTest::tenLongRowsFitSmallScreen()
{
    // The longest a name can be typed, on every board, with a notice on top.
    const QString name(255, QLatin1Char('W'));
    QList<BestTimesBoard> boards = allBoards();
    for (BestTimesBoard &board : boards) {
        board.rows.clear();
        for (int r = 0; r < 10; ++r)
            board.rows.append({name, 3599, 999, "A picture set of my own holidays", "2024-12-31"});
        // The tenth row carries the mark and so the bold font, which puts the last row of the list
        // under test in its marked form.
        board.newestRow = 9;
    }
    BestTimesDialog dialog(boards, 0, "Best times cannot be saved: the disk is full.", {}, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Measured with the window frame, since that takes up room on the screen too. The limit
    // checked below comes to 1024 by 720.
    const QSize frame = dialog.frameGeometry().size();
    // Room is left for a panel on the screen.
    QVERIFY2(frame.width() <= 1024 && frame.height() <= 768 - 48,
             qPrintable(QString("%1 x %2").arg(frame.width()).arg(frame.height())));
    // All ten rows and every column show without scrolling.
    QTableWidget *times = table(&dialog);
    // A scroll bar whose maximum is 0 has nowhere to go, so the content fits in that direction.
    QCOMPARE(times->verticalScrollBar()->maximum(), 0);
    QCOMPARE(times->horizontalScrollBar()->maximum(), 0);
}

void BestTimesDialogTest::resetAsksFirstAndClearsOnlyOnYes_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("resetSucceeds");
    QTest::addColumn<bool>("called");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Yes clears the board") << Answer::Yes << true << true << true;
    // The only row in which `called` and `cleared` differ: the function is asked but gives back no
    // board, so the dialog must keep showing the old one.
    QTest::newRow("Yes, but clearing fails") << Answer::Yes << false << true << false;
    QTest::newRow("No keeps all") << Answer::No << true << false << false;
    QTest::newRow("Escape is No") << Answer::Escape << true << false << false;
    QTest::newRow("Enter takes No, the default") << Answer::Enter << true << false << false;
}

void BestTimesDialogTest::resetAsksFirstAndClearsOnlyOnYes()
{
    QFETCH(Answer, answer);
    QFETCH(bool, resetSucceeds);
    QFETCH(bool, called);
    QFETCH(bool, cleared);
    FakeReset reset;
    reset.succeeds = resetSucceeds;
    BestTimesDialog dialog(allBoards(), 0, {}, reset.function(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The board cleared is the one shown, not the one the dialog opened on.
    choose(&dialog, 1);
    // Kept to prove that an answer other than a successful Yes leaves the statistics exactly as
    // they were.
    const QString before = statistics(&dialog);

    const Question question = answerReset(&dialog, answer);
    QVERIFY(question.asked);
    QCOMPARE(question.objectName, names::resetConfirmation);
    // The board is named by its title, while the reset function checked below gets its key, "4x4".
    QCOMPARE(question.text, "Clear the best times and statistics of the Medium 4 × 4 board? "
                            "The top record is kept.");
    QVERIFY(question.noIsDefault);
    // Compares the whole list, so a second call for the same board, or a call for another one,
    // fails as well.
    QCOMPARE(reset.keys, called ? QStringList{"4x4"} : QStringList{});
    QCOMPARE(showsNoTimes(&dialog), cleared);
    if (cleared) {
        QVERIFY(statistics(&dialog).contains("Games started: 0"));
        QCOMPARE(child<TimesChart>(&dialog, names::timesChart)->accessibleDescription(),
                 "No finished games yet");
    } else {
        QCOMPARE(table(&dialog)->rowCount(), 2);
        QCOMPARE(statistics(&dialog), before);
    }
    // The other boards keep their times either way.
    choose(&dialog, 0);
    QCOMPARE(table(&dialog)->rowCount(), 4);
    // And going back shows the board as it now is.
    choose(&dialog, 1);
    // The dialog has to store the board it got back: one that only emptied its widgets would bring
    // the two old rows back here.
    QCOMPARE(showsNoTimes(&dialog), cleared);
}

void BestTimesDialogTest::resetIsOffWithoutResetFunction()
{
    BestTimesDialog dialog(allBoards(), 0, {}, {}, nullptr);
    QVERIFY(!child<QPushButton>(&dialog, names::resetButton)->isEnabled());
}

void BestTimesDialogTest::dialogGoingWhileQuestionIsOpenClearsNothing()
{
    // At quit the window takes its dialogs with it, even while one asks.
    auto *main = new QWidget;
    main->show();
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));
    FakeReset reset;
    bool asked = false;
    // Works in two steps, one for each nested event loop. This timer fires inside the dialog's
    // loop and finds the dialog; the inner one is queued before the click and fires inside the
    // question's loop.
    QTimer::singleShot(0, qApp, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        QTimer::singleShot(0, qApp, [&] {
            asked = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr;
            // Deleting the window also deletes the dialog and its question while the calls that
            // opened them are still under way, so those calls must return without using either
            // again.
            delete main;
        });
        child<QPushButton>(dialog, names::resetButton)->click();
    });
    showBestTimes(allBoards(), 0, {}, reset.function(), main);
    // Without this check the empty list of keys below would prove nothing, as it would also be
    // empty if the question had not opened.
    QVERIFY(asked);
    QCOMPARE(reset.keys, QStringList{});
}

void BestTimesDialogTest::chartSummarisesRecentTimes_data()
{
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<QString>("summary");
    QTest::newRow("none") << QList<int>{} << "No finished games yet";
    QTest::newRow("one") << QList<int>{14} << "1 finishing time, 14 seconds";
    // The best time stands second and the latest stands last, so the summary cannot pass by taking
    // either end of the list as the best.
    QTest::newRow("several") << QList<int>{20, 14, 30, 17}
                             << "Last 4 finishing times, best 14 seconds, latest 17 seconds";
    QTest::newRow("past a minute")
        << QList<int>{70, 65} << "Last 2 finishing times, best 01:05, latest 01:05";
}

void BestTimesDialogTest::chartSummarisesRecentTimes()
{
    QFETCH(QList<int>, times);
    QFETCH(QString, summary);
    BestTimesBoard board = classic();
    board.recentTimes = times;
    BestTimesDialog dialog({board}, 0, {}, {}, nullptr);
    auto *chart = child<TimesChart>(&dialog, names::timesChart);
    QCOMPARE(chart->accessibleDescription(), summary);
    // Only asks that there is a name for a screen reader to announce; its wording is left open.
    QVERIFY(!chart->accessibleName().isEmpty());
}

void BestTimesDialogTest::chartMarksBestTimeWhereItCame_data()
{
    QTest::addColumn<QList<int>>("times");
    QTest::addColumn<double>("from"); // where the mark may stand, as parts of the width;
    QTest::addColumn<double>("to");   // -1 for no mark at all
    // A start below zero doubles as the sign that no mark is expected, and the test reads it that
    // way.
    QTest::newRow("no times, no mark") << QList<int>{} << -1.0 << -1.0;
    QTest::newRow("best first stands left") << QList<int>{10, 60, 60, 60} << 0.0 << 0.15;
    QTest::newRow("best last stands right") << QList<int>{60, 60, 60, 10} << 0.85 << 1.0;
    QTest::newRow("a single time stands in the middle") << QList<int>{30} << 0.4 << 0.6;
    // With both times at 0 there is no greatest time to scale the heights by, yet a mark is still
    // expected, and of the two equal times the first one gets it.
    QTest::newRow("all times zero") << QList<int>{0, 0} << 0.0 << 0.15;
}

void BestTimesDialogTest::chartMarksBestTimeWhereItCame()
{
    QFETCH(QList<int>, times);
    QFETCH(double, from);
    QFETCH(double, to);
    const std::optional<double> mark = markPosition(times);
    // Checks first whether a mark was painted at all, so a missing mark fails here and is not
    // passed over by the condition below.
    QCOMPARE(mark.has_value(), from >= 0);
    if (mark)
        QVERIFY2(*mark >= from && *mark <= to, qPrintable(QString::number(*mark)));
}

void BestTimesDialogTest::tabVisitsEveryControlInOrder()
{
    // Passed in so that the Reset button is enabled: without a reset function it is off, and Tab
    // would skip it.
    FakeReset reset;
    BestTimesDialog dialog(allBoards(), 0, {}, reset.function(), nullptr);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // It opens on the table, where the newest entry is selected.
    QCOMPARE(QApplication::focusWidget(), table(&dialog));
    QStringList visited;
    // Five steps for five controls, the last one leading back to the table, so the ring is closed.
    // The first Tab must already leave the table and not move on to its next cell.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{names::timesChart, names::resetButton, names::closeButton,
                                   names::boardChoice, names::bestTimesTable}));
}

void BestTimesDialogTest::openBoardListKeepsEnterAndEscape()
{
    // Enter and Escape close the dialog from its controls, but in the open list
    // of boards they pick a board or close just the list.
    BestTimesDialog dialog(allBoards(), 0, {}, {}, nullptr);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *choice = child<QComboBox>(&dialog, names::boardChoice);
    choice->setFocus();

    choice->showPopup();
    QVERIFY(QTest::qWaitFor([&] { return choice->view()->isVisible(); }));
    // The list opens on board 0, so one step down and Return pick board 1, whose two rows are
    // checked below.
    QTest::keyClick(choice->view(), Qt::Key_Down);
    QTest::keyClick(choice->view(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(choice->currentIndex(), 1);
    QCOMPARE(table(&dialog)->rowCount(), 2);

    choice->showPopup();
    QVERIFY(QTest::qWaitFor([&] { return choice->view()->isVisible(); }));
    // Escape is tried on the second opening, after a choice was made, so that an index falling
    // back to 0 would be noticed.
    QTest::keyClick(choice->view(), Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QVERIFY(!choice->view()->isVisible());
    QCOMPARE(choice->currentIndex(), 1);
}

void BestTimesDialogTest::closesAndIsDestroyed_data()
{
    QTest::addColumn<int>("key"); // 0: a click on Close
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter takes Close, the default") << int(Qt::Key_Return);
    QTest::newRow("click on Close") << 0;
}

void BestTimesDialogTest::closesAndIsDestroyed()
{
    QFETCH(int, key);
    FakeReset reset;
    QString seenName;
    // Turns null by itself when the dialog is destroyed, which is what the check after the call
    // relies on.
    QPointer<QWidget> seen;
    QTimer::singleShot(0, qApp, [&] {
        seen = QApplication::activeModalWidget();
        // The key goes to the widget with the focus, which is settled only once the window is
        // active, so the test waits for that first.
        if (!seen || !QTest::qWaitFor([&] { return QApplication::activeWindow() == seen; }))
            return;
        seenName = seen->objectName();
        // The dialog opens with the focus on the table, so this also shows that Enter and Escape
        // take effect from there.
        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        else
            QTest::mouseClick(child<QPushButton>(seen, names::closeButton), Qt::LeftButton);
    });
    showBestTimes(allBoards(), 0, {}, reset.function());
    QCOMPARE(seenName, names::bestTimesDialog);
    // The call returns only once the dialog is closed, and destroys it.
    QVERIFY(seen.isNull());
    QCOMPARE(reset.keys, QStringList{});
}

// Catches slips missing from the table, the statistics or the chart, a chart
// whose points cannot be read from the keyboard, and dates put to the wrong
// times.
void BestTimesDialogTest::slipsShowWhereGamesHaveThem()
{
    BestTimesBoard board = classic();
    // The other two rows get no slips at all. That is different from the 0 of the second row: a
    // count of none shows as a dash.
    board.rows[0].slips = 2;
    board.rows[1].slips = 0;
    // Shown with one decimal, as 1.3. The value 1.25 is exact in binary, so this is a true tie,
    // and it goes up.
    board.averageSlips = 1.25;
    // The last two of the recent times were counted, with their dates.
    board.recentGames = {{60, 3, "2024-03-14 10:00"}, {59, 0, "2024-04-30 09:30"}};
    BestTimesDialog dialog({board}, 0, {}, {}, nullptr);
    QTableWidget *times = table(&dialog);
    // The seventh column appears because some rows have slips; the same board without them shows
    // six.
    QCOMPARE(times->columnCount(), 7);
    QCOMPARE(times->horizontalHeaderItem(6)->text(), "Slips");
    QCOMPARE(allRows(times).first(), "1 | Ann | 07 seconds | 16 | Photos | 2024-05-02 | 2");
    QCOMPARE(allRows(times).last(), "4 | Di | 01:05 | 30 | Photos | 2023-12-24 | –");
    QVERIFY2(statistics(&dialog).contains("Average slips: 1.3"), qPrintable(statistics(&dialog)));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *chart = child<TimesChart>(&dialog, names::timesChart);
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_End);
    // There are four recent times but only two games with details, and these are matched from the
    // end: game 4 gets the second date and game 3 the first. Games 1 and 2 have none, so game 1
    // reads just "01:05".
    QCOMPARE(chart->accessibleDescription(), "Game 4 of 4: 59 seconds, 2024-04-30 09:30");
    QTest::keyClick(chart, Qt::Key_Home);
    QCOMPARE(chart->accessibleDescription(), "Game 1 of 4: 01:05");
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Right);
    QCOMPARE(chart->accessibleDescription(), "Game 3 of 4: 01:00, 2024-03-14 10:00");

    auto *choice = child<QComboBox>(&dialog, "chartChoice");
    QVERIFY(choice->isVisible());
    // The second entry switches the chart to slips. It then holds only the two games that were
    // counted, so its points are numbered anew out of 2.
    choice->setCurrentIndex(1);
    QCOMPARE(chart->accessibleName(), "Recent slips");
    QCOMPARE(chart->accessibleDescription(), "Slips of the last 2 games, fewest 0, latest 0");
    chart->setFocus();
    // No point is chosen after the switch, as the summary above shows, and Left then starts from
    // the latest game.
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(chart->accessibleDescription(), "Game 2 of 2: 0, 2024-04-30 09:30");
    QTest::mouseMove(chart, chart->rect().bottomLeft() + QPoint(2, -2));
    // The pointer is near the left edge, so the oldest point is taken. Points count from 0 here,
    // while the descriptions count games from 1.
    QCOMPARE(chart->currentPoint(), 0);
    dialog.reject();
}

// Creates a full QApplication, which widgets need.
QTEST_MAIN(BestTimesDialogTest)
#include "best_times_dialog_test.moc"
