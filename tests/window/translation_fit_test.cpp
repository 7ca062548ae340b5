// SPDX-License-Identifier: GPL-3.0-or-later
// Every translation fits where it stands: the main window at each board size
// and paused, every dialog and the About box, in each shipped language and in a made-up
// language whose every text is 40 % longer than the English one. A text wider
// or taller than the room its control gives it, or lying over a neighbour's
// text, is a fault; so is a window that grows with its texts.
#include "../pictures/picture_files.h"
#include "about/about_dialog.h"
#include "common/texts.h"
#include "dialogs/best_times_dialog.h"
#include "dialogs/folder_dialog.h"
#include "dialogs/input_dialog.h"
#include "dialogs/message_dialog.h"
#include "dialogs/names_dialog.h"
#include "placement/script_fonts.h"
#include "process/language.h"
#include "shipped_languages.h"
#include "window/main_window.h"
#include "window/offered_boards.h"
#include "window_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cmath>
#include <map>
#include <memory>

namespace
{

// Each row of the test pairs a language with a screen. For the four board screens the control
// places are first taken in English, then speak switches the language and a new window is built
// and compared with them. Every screen is then shown and passed to misfits, whose list of faults
// must be empty. The language is state of the whole application, so texts have to be fetched after
// speak, and cleanup puts English back before the next row takes its baseline.
constexpr char kPseudo[] = "pseudo";

/// Each text made 40 % longer, line by line, its letters accented so that a
/// text that escaped translation stands out; placeholders, access keys and
/// line breaks stay as they are. Never shipped: made here for the test.
class PseudoTranslator : public QTranslator
{
  public:
    // Works on each line by itself, so a message with line breaks keeps its line count and every
    // line that isn't empty grows.
    static QString stretched(const QString &text)
    {
        static const QString filler = QStringLiteral("\u0142\u00f6r\u00e9m \u00efp\u0161\u00fcm "
                                                     "d\u00f6l\u00f6r s\u00eft \u00e4m\u00e9t ");
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString &line : lines) {
            if (line.isEmpty())
                continue;
            // Rounded up, so even the shortest line grows. An 11-letter line such as "Player name"
            // gets ceil(4.4) = 5 more characters and ends at 16.
            const auto extra = static_cast<qsizetype>(std::ceil(line.size() * 0.4));
            QString accented = line;
            // Only these four lower-case vowels change, so "%1", "&" and digits pass through
            // untouched and can still be filled in or read as access keys.
            accented.replace(QLatin1Char('a'), QChar(0x00e5))
                .replace(QLatin1Char('e'), QChar(0x00e9))
                .replace(QLatin1Char('o'), QChar(0x00f6))
                .replace(QLatin1Char('u'), QChar(0x00fc));
            QString padding;
            while (padding.size() < extra)
                padding += filler;
            // The joining space counts as one of the extra characters, hence extra - 1. For a
            // single letter extra is 1, and only the space is added.
            line = accented + QLatin1Char(' ') + padding.left(extra - 1);
        }
        return lines.join(QLatin1Char('\n'));
    }

    using QTranslator::QTranslator;

    // A QTranslator with no catalogue loaded counts as empty, and installTranslator then reports
    // failure and announces no language change. This one makes its texts on the fly, so it has to
    // say it isn't empty.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and plural count are ignored, as every source text is stretched the
    // same way. A null source gives a null string, which Qt takes as no translation found.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return source ? stretched(QString::fromUtf8(source)) : QString();
    }
};

/// Stretches "New game" alone, as where only that text is long in a language.
class NewGameStretched : public QTranslator
{
  public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "velturine::MainWindow") == 0 && qstrcmp(source, "New game") == 0)
            return PseudoTranslator::stretched(QString::fromUtf8(source) +
                                               QStringLiteral(" again"));
        return {};
    }
};

constexpr char kLongNewGame[] = "long New game";

/// The screens the test lays out: the main window with each offered board, and
/// the others.
enum class Screen {
    Board,
    Paused,
    Information,
    Message,
    Prompt,
    PlacePrompt,
    Error,
    BestTimes,
    PicturesFolder,
    About,
    Finished,
    DayCodePrompt,
    Scoreboard,
    Names
};

/// Speaks `language` from now on: a shipped catalogue, the pseudo-language, or
/// English with only "New game" long.
void speak(const QString &language)
{
    const QList<QTranslator *> installed =
        QCoreApplication::instance()->findChildren<QTranslator *>();
    for (QTranslator *translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    velturine::setTranslator(nullptr);
    // The fonts chosen for the letters of the language spoken before go too.
    velturine::useScriptFamilies(QString());
    if (language.isEmpty())
        return;
    if (language == QLatin1String(kLongNewGame)) {
        QCoreApplication::installTranslator(new NewGameStretched(QCoreApplication::instance()));
        return;
    }
    if (language == QLatin1String(kPseudo)) {
        QCoreApplication::installTranslator(new PseudoTranslator(QCoreApplication::instance()));
        velturine::setTranslator([](const char *context, const char *text) {
            return QCoreApplication::translate(context, text).toStdString();
        });
        return;
    }
    const QString spoken = velturine::installTranslations(
        {language}, QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR));
    if (spoken.isEmpty() && qEnvironmentVariableIsSet("VELTURINE_TEST_WITHOUT_CJK_FONTS")) {
        // The game passes over a language whose letters no font has; drawn as
        // boxes all the same, its texts must still lay out.
        auto *translator = new QTranslator(QCoreApplication::instance());
        QVERIFY(translator->load(QStringLiteral("velturine_") + language,
                                 QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR)));
        QCoreApplication::installTranslator(translator);
        velturine::setTranslator([](const char *context, const char *text) {
            return QCoreApplication::translate(context, text).toStdString();
        });
        return;
    }
    QCOMPARE(spoken, language);
}

/// The text a label or button shows, without its access-key marks.
QString shownText(const QString &text)
{
    QString shown = text;
    // A doubled mark stands for one real ampersand, so it is parked as a control character while
    // the single marks go. "&Save && Quit" becomes "Save & Quit"; removing the marks first would
    // lose the real one.
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(QLatin1Char('&'));
    return shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

/// Where the text of `widget` lies, in its parent's coordinates; an empty rect
/// for a widget that shows no text.
QRect textRect(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty())
            return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                          -label->margin(), -label->margin());
        // A label that wraps, as the message boxes' own label does, is measured
        // at its width; any other keeps each line whole.
        const bool wraps = label->wordWrap() || label->inherits("velturine::MessageLabel");
        // The measuring box is about a million pixels high, and as wide for a label that doesn't
        // wrap, so the result is the room the text wants and not the room it has.
        const int flags = (wraps ? Qt::TextWordWrap : 0) | Qt::TextExpandTabs;
        // QLabel reads "&" as an access-key mark only when it has a buddy; otherwise the character
        // is drawn and has to be measured.
        const QString text = label->buddy() ? shownText(label->text()) : label->text();
        const QSize size =
            label->fontMetrics()
                .boundingRect(QRect(0, 0, wraps ? room.width() : 1 << 20, 1 << 20), flags, text)
                .size();
        // A text larger than its room still gets its full size here and sticks out past the label,
        // which is what misfits looks for. The shift by the label's position makes it comparable
        // with the label's geometry and its siblings.
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room)
            .translated(label->pos());
    }
    // A button counts with its whole area, so a label text running under its edge is an overlap
    // even if it misses the caption.
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text().isEmpty() ? QRect() : button->geometry();
    return {};
}

QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

/// What does not fit in `window`: one line per clipped or overlapping text.
QStringList misfits(const QWidget *window)
{
    QStringList faults;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisibleTo(window))
            continue;
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        // A text reaching past the window's edge is cut off there.
        if (const QRect text = textRect(widget); !text.isEmpty() && widget->parentWidget()) {
            const QRect inWindow(widget->parentWidget()->mapTo(window, text.topLeft()),
                                 text.size());
            if (!window->rect().contains(inWindow))
                faults << QStringLiteral("%1 runs past the window's edge: \"%2\" at %3,%4 %5x%6")
                              .arg(name, textOf(widget))
                              .arg(inWindow.x())
                              .arg(inWindow.y())
                              .arg(inWindow.width())
                              .arg(inWindow.height());
        }
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            const QRect text = textRect(label);
            if (!text.isEmpty() && !label->geometry().contains(text))
                faults << QStringLiteral("%1 clips \"%2\": needs %3x%4 in %5x%6")
                              .arg(name, label->text())
                              .arg(text.width())
                              .arg(text.height())
                              .arg(label->contentsRect().width())
                              .arg(label->contentsRect().height());
        }
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
            button && qobject_cast<const QPushButton *>(button) && !button->text().isEmpty()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect room =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int needed = button->fontMetrics().horizontalAdvance(shownText(button->text()));
            if (needed > room.width())
                faults << QStringLiteral("%1 clips \"%2\": needs %3 in %4")
                              .arg(name, button->text())
                              .arg(needed)
                              .arg(room.width());
        }
        if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            const QList<QAction *> actions = bar->actions();
            for (QAction *action : actions)
                if (action->isVisible() && !bar->rect().contains(bar->actionGeometry(action)))
                    faults << QStringLiteral("the menu bar has no room for \"%1\"")
                                  .arg(action->text());
        }
    }
    // Texts of one parent never lie over each other.
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        const QWidget *a = widgets[i];
        const QRect aText = a->isVisibleTo(window) ? textRect(a) : QRect();
        for (qsizetype j = i + 1; j < widgets.size() && !aText.isEmpty(); ++j) {
            const QWidget *b = widgets[j];
            if (b->parentWidget() != a->parentWidget() || !b->isVisibleTo(window))
                continue;
            if (const QRect bText = textRect(b); aText.intersects(bText))
                faults << QStringLiteral("\"%1\" overlaps \"%2\"")
                              .arg(a->objectName(), b->objectName());
        }
    }
    return faults;
}

/// The places of the window's controls, but for the clock's caption and time,
/// which may share their strip differently in another language. The client
/// area is placed below the menu bar, which is as tall as its script's lines
/// (taller for Chinese and Japanese than for the Latin letters).
QMap<QString, QRect> layoutOf(const QMainWindow &window)
{
    QMap<QString, QRect> places{
        {QStringLiteral("client area"),
         window.centralWidget()->geometry().translated(0, -window.menuBar()->height())}};
    const QList<QWidget *> controls = window.centralWidget()->findChildren<QWidget *>();
    for (const QWidget *control : controls)
        if (!control->objectName().isEmpty() && control->objectName() != QLatin1String("Label1") &&
            control->objectName() != QLatin1String("tiempo"))
            places.insert(control->objectName(), control->geometry());
    return places;
}

/// The main window shown with `board`, chosen from the Game menu.
std::unique_ptr<velturine::MainWindow> mainWindowWith(const velturine::OfferedBoard &board)
{
    auto window = std::make_unique<velturine::MainWindow>(picturefiles::ownSet());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    windowtest::child<QAction>(window.get(), QString::fromLatin1(board.name))->trigger();
    return window;
}

/// The main window shown with the classic board, the smallest offered.
std::unique_ptr<velturine::MainWindow> classicMainWindow()
{
    return mainWindowWith(velturine::kOfferedBoards.front());
}

/// The Best Times data with every part filled: a notice, ten long rows, statistics.
QList<velturine::BestTimesBoard> fullBoards()
{
    velturine::BestTimesBoard board;
    board.key = QStringLiteral("4x3");
    board.title = velturine::boardTitle(velturine::kOfferedBoards[0]);
    for (int r = 0; r < 10; ++r)
        board.rows.append({QStringLiteral("Player %1").arg(r), 30 + r * 7, 12 + r,
                           QCoreApplication::translate("PictureSets", "Photos"),
                           QStringLiteral("2026-12-16 15:%1").arg(r + 10), 10 + r});
    board.newestRow = 3;
    board.averageSlips = 12.5;
    board.recentGames = {{45, 3, QStringLiteral("2026-12-16 15:10")}};
    board.started = 120;
    board.finished = 100;
    board.givenUp = 20;
    board.secondsPlayed = 4 * 3600 + 5 * 60 + 6;
    board.averageSeconds = 77.4;
    board.fewestMoves = 9;
    board.recentTimes = {80, 60, 70, 45};
    // Games against the computer at every level, each with its last ten.
    for (const char *level : {"Easy", "Medium", "Hard"}) {
        velturine::ComputerResultsRow row{
            QCoreApplication::translate("ComputerResultsKeeper", level), 1234, 1000, 200, 34, {}};
        for (int g = 0; g < 10; ++g)
            row.recent << static_cast<velturine::ComputerResult>(g % 3);
        board.computer.rows << row;
    }
    velturine::BestTimesBoard empty;
    empty.key = QStringLiteral("4x4");
    empty.title = velturine::boardTitle(velturine::kOfferedBoards[1]);
    return {board, empty};
}

// Fetches a text through the game's own lookup, the one speak hooks, and then fills in its
// placeholders, so the stretching happens before the arguments go in and leaves them as given.
QString fromGame(const char *context, const char *text,
                 std::initializer_list<std::string_view> arguments = {})
{
    return QString::fromStdString(
        velturine::fillIn(velturine::translate(context, text), arguments));
}

} // namespace

// Lets QTest keep a Screen in a table column; it has to stand outside the unnamed namespace and
// before the first use as a column.
Q_DECLARE_METATYPE(Screen)

class TranslationFitTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    // QTest runs this after every row, failed ones included, so a row that stops early doesn't
    // leave its language behind.
    void cleanup() { speak(QString()); }

    void fits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<int>("board"); // index into kOfferedBoards, for Screen::Board
        const std::pair<const char *, Screen> screens[] = {
            {"paused classic board", Screen::Paused},
            {"information box", Screen::Information},
            {"plain message", Screen::Message},
            {"name prompt", Screen::Prompt},
            {"best times name prompt", Screen::PlacePrompt},
            {"error box", Screen::Error},
            {"Best Times dialog", Screen::BestTimes},
            {"pictures folder dialog", Screen::PicturesFolder},
            {"About box", Screen::About},
            {"line after a game", Screen::Finished},
            {"day's code prompt", Screen::DayCodePrompt},
            {"names dialog", Screen::Names},
        };
        QStringList languages = windowtest::shippedLanguages();
        QVERIFY(!languages.isEmpty());
        languages << QString::fromLatin1(kPseudo);
        for (const QString &language : std::as_const(languages)) {
            for (int board = 0; board < int(velturine::kOfferedBoards.size()); ++board)
                QTest::addRow(
                    "%s, %s board", qPrintable(language),
                    qPrintable(velturine::boardKey(velturine::kOfferedBoards[board].size)))
                    << language << Screen::Board << board;
            // The scoreboard of four, the most it shows, under every board.
            for (int board = 0; board < int(velturine::kOfferedBoards.size()); ++board)
                QTest::addRow(
                    "%s, scoreboard of four on the %s board", qPrintable(language),
                    qPrintable(velturine::boardKey(velturine::kOfferedBoards[board].size)))
                    << language << Screen::Scoreboard << board;
            for (const auto &[name, screen] : screens)
                QTest::addRow("%s, %s", qPrintable(language), name) << language << screen << -1;
        }
    }

    void fits()
    {
        QFETCH(QString, language);
        QFETCH(Screen, screen);
        QFETCH(int, board);
        QMap<QString, QRect> english;
        if (screen == Screen::Board) {
            const auto window = mainWindowWith(velturine::kOfferedBoards.at(board));
            QVERIFY(window);
            english = layoutOf(*window);
        }
        speak(language);
        if (QTest::currentTestFailed())
            return;

        std::unique_ptr<QWidget> window;
        switch (screen) {
        case Screen::Board: {
            auto main = mainWindowWith(velturine::kOfferedBoards.at(board));
            QVERIFY(main);
            QCOMPARE(layoutOf(*main), english);
            window = std::move(main);
            break;
        }
        case Screen::Paused: {
            // The cover has the room of the smallest board's tiles.
            auto main = classicMainWindow();
            QVERIFY(main);
            QTRY_VERIFY_WITH_TIMEOUT(
                !windowtest::child<QTimer>(main.get(), QStringLiteral("newgametim"))->isActive(),
                5000);
            velturine::TileImage *first = windowtest::tile(main.get(), 1);
            QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                              first->mapTo(main.get(), first->rect().center()));
            windowtest::child<QAction>(main.get(), QStringLiteral("Pause1"))->trigger();
            QVERIFY(
                windowtest::child<QLabel>(main.get(), QStringLiteral("pauseCover"))->isVisible());
            window = std::move(main);
            break;
        }
        case Screen::Information:
            window = std::make_unique<velturine::MessageDialog>(
                velturine::MessageDialog::Kind::Information,
                fromGame("Game", "Velturine 1.0 top record is for \n%1 with %2 seconds.",
                         {"Velturine", "59"}),
                nullptr);
            break;
        case Screen::Message:
            window = std::make_unique<velturine::MessageDialog>(
                velturine::MessageDialog::Kind::Plain, fromGame("Game", "Try it again !"), nullptr);
            break;
        case Screen::Prompt:
            window = std::make_unique<velturine::InputDialog>(fromGame("Game", "Top score"),
                                                              fromGame("Game", "Player name"),
                                                              QStringLiteral("Velturine"), nullptr);
            break;
        case Screen::PlacePrompt:
            window = std::make_unique<velturine::InputDialog>(
                QCoreApplication::translate("BestTimesKeeper", "Best Times"),
                QCoreApplication::translate("BestTimesKeeper", "Player name"),
                QStringLiteral("Velturine"), nullptr, velturine::InputDialog::Extra::BestTimes);
            break;
        case Screen::Error:
            window = std::make_unique<velturine::MessageDialog>(
                velturine::MessageDialog::Kind::Error, fromGame("Errors", "Unexpected error."),
                nullptr);
            break;
        case Screen::BestTimes:
            window = std::make_unique<velturine::BestTimesDialog>(
                fullBoards(), 0,
                QCoreApplication::translate("BestTimesKeeper",
                                            "The best times could not be saved: %1")
                    .arg(QStringLiteral("/home/player/.local/share/velturine/best-times.txt")),
                [](const QString &) { return std::optional<velturine::BestTimesBoard>(); },
                nullptr);
            break;
        case Screen::PicturesFolder:
            // The longer of its two openings: the desktop could not open the folder.
            window = std::make_unique<velturine::FolderDialog>(
                QStringLiteral("/home/player/.local/share/velturine/pictures"), false, 8, nullptr);
            break;
        case Screen::About:
            window = std::make_unique<velturine::AboutDialog>(nullptr);
            break;
        case Screen::Finished: {
            // A board with no record's dialogs, played through.
            auto main = mainWindowWith(velturine::kOfferedBoards.at(1));
            QVERIFY(main);
            QTRY_VERIFY_WITH_TIMEOUT(
                !windowtest::child<QTimer>(main.get(), QStringLiteral("newgametim"))->isActive(),
                5000);
            std::map<int, std::vector<int>> pairs;
            for (int t = 1; t <= main->game().size().tiles(); ++t)
                pairs[main->game().tile(t).pair].push_back(t);
            auto *judge = windowtest::child<QTimer>(main.get(), QStringLiteral("Timer1"));
            for (const auto &[pair, tiles] : pairs) {
                for (const int t : tiles) {
                    velturine::TileImage *tile = windowtest::tile(main.get(), t);
                    QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {},
                                      tile->mapTo(main.get(), tile->rect().center()));
                }
                QTRY_VERIFY_WITH_TIMEOUT(!judge->isActive(), 5000);
            }
            QVERIFY(
                windowtest::child<QLabel>(main.get(), QStringLiteral("memoryLine"))->isVisible());
            window = std::move(main);
            break;
        }
        case Screen::DayCodePrompt:
            window = std::make_unique<velturine::InputDialog>(
                QCoreApplication::translate("velturine::MainWindow", "Deal by Code"),
                QCoreApplication::translate("velturine::MainWindow", "A day's code, such as %1:")
                    .arg(QStringLiteral("2027-01-02 4x3")),
                QStringLiteral("2027-01-02 4x3"), nullptr);
            break;
        case Screen::Scoreboard: {
            auto main = mainWindowWith(velturine::kOfferedBoards.at(board));
            QVERIFY(main);
            windowtest::child<QAction>(main.get(), QStringLiteral("FourPlayers1"))->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(
                !windowtest::child<QTimer>(main.get(), QStringLiteral("newgametim"))->isActive(),
                5000);
            QVERIFY(windowtest::child<QLabel>(main.get(), QStringLiteral("player4"))->isVisible());
            // The default names and the pairs fit whole, not cut short.
            for (int p = 1; p <= 4; ++p) {
                const QLabel *place =
                    windowtest::child<QLabel>(main.get(), QStringLiteral("player%1").arg(p));
                QVERIFY2(!place->text().contains(QChar(0x2026)), qPrintable(place->text()));
            }
            window = std::move(main);
            break;
        }
        case Screen::Names: {
            QStringList defaults;
            for (int p = 1; p <= velturine::NamesDialog::kPeople; ++p)
                defaults << fromGame("TurnOrder", "Player %1", {std::to_string(p)});
            window = std::make_unique<velturine::NamesDialog>(QStringList{QStringLiteral("Ada")},
                                                              defaults, nullptr);
            break;
        }
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QStringList faults = misfits(window.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void bottomStripLooksAlike_data()
    {
        QTest::addColumn<QString>("language");
        QStringList languages = windowtest::shippedLanguages();
        languages << QString::fromLatin1(kPseudo) << QString::fromLatin1(kLongNewGame);
        for (const QString &language : std::as_const(languages))
            QTest::newRow(qPrintable(language)) << language;
    }

    // Catches the two buttons drawn in two sizes where only one text needed a
    // smaller font, and a caption shorter than the English one leaving a
    // wider gap before the time than the English caption does.
    void bottomStripLooksAlike()
    {
        QFETCH(QString, language);
        const auto gapOf = [](const QWidget &window) {
            const auto *caption = windowtest::child<QLabel>(&window, QStringLiteral("Label1"));
            const auto *time = windowtest::child<QLabel>(&window, QStringLiteral("tiempo"));
            return time->x() - caption->x() -
                   caption->fontMetrics().horizontalAdvance(caption->text());
        };
        const auto english = classicMainWindow();
        QVERIFY(english);
        const int englishGap = gapOf(*english);
        speak(language);
        if (QTest::currentTestFailed())
            return;
        const auto window = classicMainWindow();
        QVERIFY(window);
        const auto *quit = windowtest::child<QWidget>(window.get(), QStringLiteral("BitBtn13"));
        const auto *newGame = windowtest::child<QWidget>(window.get(), QStringLiteral("BitBtn14"));
        QCOMPARE(quit->font().toString(), newGame->font().toString());
        QVERIFY2(gapOf(*window) <= englishGap,
                 qPrintable(QStringLiteral("%1 against %2").arg(gapOf(*window)).arg(englishGap)));
    }

    void accessKeysDifferWithinAMenu_data() { bottomStripLooksAlike_data(); }

    // Catches a translation that gives two entries of one menu, or two menus
    // of the menu bar, the same access key, which then reaches only one.
    void accessKeysDifferWithinAMenu()
    {
        QFETCH(QString, language);
        speak(language);
        if (QTest::currentTestFailed())
            return;
        const auto window = classicMainWindow();
        QVERIFY(window);
        const auto keyOf = [](const QString &text) {
            QString plain = text;
            plain.remove(QStringLiteral("&&"));
            const qsizetype at = plain.indexOf(QLatin1Char('&'));
            return at >= 0 && at + 1 < plain.size() ? plain.at(at + 1).toLower() : QChar();
        };
        QList<QList<QAction *>> groups{window->menuBar()->actions()};
        for (QAction *action : window->menuBar()->actions())
            if (action->menu())
                groups << action->menu()->actions();
        QStringList faults;
        for (const QList<QAction *> &group : std::as_const(groups)) {
            QMap<QChar, QString> taken;
            for (const QAction *action : group) {
                const QChar key = keyOf(action->text());
                if (action->isSeparator() || !action->isVisible() || key.isNull())
                    continue;
                if (taken.contains(key))
                    faults << QStringLiteral("\"%1\" and \"%2\"").arg(taken[key], action->text());
                taken.insert(key, action->text());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void englishTextsKeepTheWindowFont()
    {
        // The English texts were laid out for the window's font: none of them
        // may be made smaller, on any board.
        for (const velturine::OfferedBoard &board : velturine::kOfferedBoards) {
            const auto window = mainWindowWith(board);
            QVERIFY(window);
            for (const char *name : {"Label1", "tiempo", "BitBtn13", "BitBtn14"}) {
                const auto *control =
                    windowtest::child<QWidget>(window.get(), QString::fromLatin1(name));
                QVERIFY2(!control->testAttribute(Qt::WA_SetFont), name);
            }
        }
    }
};

QTEST_MAIN(TranslationFitTest)
#include "translation_fit_test.moc"
