// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the game speaks: the desktop's locale picks a catalogue, and
// an English, C or POSIX locale, or a language without one, picks none. A
// language with letters of its own is drawn in a font of its shapes.
#include "../pictures/picture_files.h"
#include "common/clock_text.h"
#include "common/texts.h"
#include "placement/script_fonts.h"
#include "process/catalogue_check.h"
#include "process/language.h"
#include "window/main_window.h"
#include "window/offered_boards.h"

#include "shipped_languages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>

#include <random>

namespace
{

/// The family that draws `text` in `font`, stand-ins included.
QString familyDrawing(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return runs.size() == 1 ? runs.first().rawFont().familyName() : QString();
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

  private Q_SLOTS:
    void cleanup()
    {
        const QList<QTranslator *> installed =
            QCoreApplication::instance()->findChildren<QTranslator *>();
        for (QTranslator *translator : installed) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        velturine::setTranslator(nullptr);
        velturine::useScriptFamilies(QString());
    }

    void cyrillicIsDrawnInTheFamilyOfTheLatinLetters_data()
    {
        QTest::addColumn<bool>("desktopNamesAFont");
        // The first row keeps the run's font as it is: the second changes it.
        QTest::newRow("a font named") << true;
        QTest::newRow("no font named") << false;
    }

    // Catches the Cyrillic letters of the menu bar drawn in a family other
    // than the Latin ones, or a desktop's own font replaced, where fontconfig
    // would otherwise be asked for the stand-ins of a generic family for
    // Cyrillic besides Latin at start-up.
    void cyrillicIsDrawnInTheFamilyOfTheLatinLetters()
    {
        QFETCH(bool, desktopNamesAFont);
        // The desktop's font is taken as it is when a language is first
        // chosen: each row also runs in a process of its own
        // (language_cyrillic_*_test), this function before any other.
        static bool ran = false;
        if (ran)
            QSKIP("the desktop's font was taken before this row");
        ran = true;
        const QFont generic(QStringLiteral("Sans Serif"));
        const QString drawing = QFontInfo(generic).family();
        QVERIFY(QFontDatabase::families().contains(drawing));
        QVERIFY(QFontDatabase::writingSystems(drawing).contains(QFontDatabase::Cyrillic));
        const QFont desktop = desktopNamesAFont ? QFont(drawing) : generic;
        QApplication::setFont(desktop);
        QCOMPARE(velturine::installTranslations({QStringLiteral("ru")},
                                                QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR)),
                 QStringLiteral("ru"));
        QCOMPARE(QApplication::font().families(), QStringList{drawing});
        if (desktopNamesAFont)
            QCOMPARE(QApplication::font(), desktop);
        // "Новая игра", drawn in the same family as before.
        const QString cyrillic = QStringLiteral("\u041d\u043e\u0432\u0430\u044f "
                                                "\u0438\u0433\u0440\u0430");
        QCOMPARE(familyDrawing(cyrillic, QApplication::font()), drawing);
        QCOMPARE(familyDrawing(cyrillic, desktop), drawing);
    }

    void localeNamesTheLanguages_data()
    {
        // LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("wanted");
        // A null string stands for an unset variable, the same answer the table gives for a name
        // it does not hold.
        const QString none;
        QTest::newRow("no locale") << none << none << none << none << QStringList();
        // The codeset is dropped and the regional name comes before the bare language, so a
        // catalogue for the region would win.
        QTest::newRow("LANG") << none << none << none << QStringLiteral("de_DE.UTF-8")
                              << QStringList{QStringLiteral("de_DE"), QStringLiteral("de")};
        QTest::newRow("modifier") << none << none << none << QStringLiteral("fr_BE.UTF-8@euro")
                                  << QStringList{QStringLiteral("fr_BE"), QStringLiteral("fr")};
        // The variables are not merged: German from LANG does not follow Spanish as a second
        // choice.
        QTest::newRow("LC_MESSAGES over LANG")
            << none << none << QStringLiteral("es_ES.UTF-8") << QStringLiteral("de_DE.UTF-8")
            << QStringList{QStringLiteral("es_ES"), QStringLiteral("es")};
        QTest::newRow("LC_ALL over both")
            << none << QStringLiteral("fr_FR.UTF-8") << QStringLiteral("es_ES.UTF-8")
            << QStringLiteral("de_DE.UTF-8")
            << QStringList{QStringLiteral("fr_FR"), QStringLiteral("fr")};
        // Only LANGUAGE adds to the locale instead of replacing it: its entries come first, then
        // de_DE and de from LANG.
        QTest::newRow("LANGUAGE first")
            << QStringLiteral("es:fr") << none << none << QStringLiteral("de_DE.UTF-8")
            << QStringList{QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("de_DE"),
                           QStringLiteral("de")};
        QTest::newRow("LANGUAGE ignored under C")
            << QStringLiteral("de") << none << none << QStringLiteral("C.UTF-8") << QStringList();
        QTest::newRow("POSIX") << none << QStringLiteral("POSIX") << none
                               << QStringLiteral("de_DE.UTF-8") << QStringList();
        QTest::newRow("English") << none << none << none << QStringLiteral("en_US.UTF-8")
                                 << QStringList();
        // English ends the list, since the texts in the code are already English. Here it comes
        // first, so both the listed de and the de_DE from LANG are dropped.
        QTest::newRow("English listed before German")
            << QStringLiteral("en_GB:de") << none << none << QStringLiteral("de_DE.UTF-8")
            << QStringList();
        // The list is cut at en, which leaves the de before it.
        QTest::newRow("German listed before English")
            << QStringLiteral("de:en") << none << none << QStringLiteral("en_GB.UTF-8")
            << QStringList{QStringLiteral("de")};
    }

    void localeNamesTheLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QStringList, wanted);
        const QHash<QString, QString> environment{{QStringLiteral("LANGUAGE"), language},
                                                  {QStringLiteral("LC_ALL"), lcAll},
                                                  {QStringLiteral("LC_MESSAGES"), lcMessages},
                                                  {QStringLiteral("LANG"), lang}};
        // The lookup is passed in as a function, so the rows do not depend on the environment the
        // test runs in.
        QCOMPARE(velturine::wantedLanguages([&](const char *name) {
                     return environment.value(QString::fromLatin1(name));
                 }),
                 wanted);
    }

    void firstLanguageWithACatalogueIsSpoken_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("tryAgain");
        QTest::addColumn<QString>("seconds");
        QTest::newRow("German") << QStringList{QStringLiteral("de_AT"), QStringLiteral("de")}
                                << QStringLiteral("de") << QStringLiteral("Versuch es noch einmal!")
                                << QStringLiteral("07 Sekunden");
        QTest::newRow("Swedish has none, Spanish has")
            << QStringList{QStringLiteral("sv"), QStringLiteral("es")} << QStringLiteral("es")
            << QStringLiteral("\u00a1Int\u00e9ntalo de nuevo!") << QStringLiteral("07 segundos");
        QTest::newRow("Brazilian Portuguese, not Portuguese")
            << QStringList{QStringLiteral("pt_PT"), QStringLiteral("pt"), QStringLiteral("pt_BR")}
            << QStringLiteral("pt_BR") << QStringLiteral("Tente de novo!")
            << QStringLiteral("07 segundos");
        QTest::newRow("none") << QStringList{QStringLiteral("sv")} << QString()
                              << QStringLiteral("Try it again !") << QStringLiteral("07 seconds");
        QTest::newRow("Russian") << QStringList{QStringLiteral("ru_RU"), QStringLiteral("ru")}
                                 << QStringLiteral("ru")
                                 << QStringLiteral(
                                        "\u041f\u043e\u043f\u0440\u043e\u0431\u0443\u0439 "
                                        "\u0435\u0449\u0451 \u0440\u0430\u0437!")
                                 << QStringLiteral("07 \u0441\u0435\u043a.");
        QTest::newRow("Simplified Chinese")
            << QStringList{QStringLiteral("zh_CN"), QStringLiteral("zh")} << QStringLiteral("zh_CN")
            << QStringLiteral("\u518d\u8bd5\u4e00\u6b21\uff01") << QStringLiteral("07 \u79d2");
        // Taiwan and Hong Kong read the traditional characters, which the game has not.
        QTest::newRow("Traditional Chinese has none")
            << QStringList{QStringLiteral("zh_TW"), QStringLiteral("zh")} << QString()
            << QStringLiteral("Try it again !") << QStringLiteral("07 seconds");
    }

    void firstLanguageWithACatalogueIsSpoken()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, spoken);
        QFETCH(QString, tryAgain);
        QFETCH(QString, seconds);
        QCOMPARE(velturine::installTranslations(languages,
                                                QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR)),
                 spoken);
        // The plain C++ parts of the game speak it too.
        QCOMPARE(QString::fromStdString(velturine::translate("Game", "Try it again !")), tryAgain);
        QCOMPARE(QString::fromStdString(velturine::clockText(7)), seconds);
    }

    // Catches Qt's own catalogue opened at start-up, where nothing needs it,
    // and Qt's texts left English once they are asked for.
    void qtCatalogueOpensWhenQtFirstAsks()
    {
        const auto mapped = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/qtbase_de.qm");
        };
        QCOMPARE(velturine::installTranslations({QStringLiteral("de")},
                                                QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR)),
                 QStringLiteral("de"));
        // Qt asks which way the language is written as a catalogue comes in.
        QCOMPARE(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
                 QStringLiteral("LTR"));
        QVERIFY(!mapped());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
        QVERIFY(mapped());
    }

    void damagedCataloguesAreSkippedOrSafe_data()
    {
        QTest::addColumn<int>("changed");
        QTest::addColumn<bool>("someSound");
        QTest::newRow("40 bytes") << 40 << false;
        // A byte in a text leaves the catalogue sound.
        QTest::newRow("one byte") << 1 << true;
    }

    // Catches a damaged catalogue handed to Qt's translator, which trusts its
    // offsets and lengths: a copy with 40 bytes changed crashed the first
    // lookup (under the address sanitizer, a read out of bounds) for one seed
    // in three. Such a copy is either passed over, the game speaking English,
    // or sound, every text it holds and the game's own looked up safely.
    void damagedCataloguesAreSkippedOrSafe()
    {
        QFETCH(int, changed);
        QFETCH(bool, someSound);
        QFile file(QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR "/velturine_de.qm"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        const auto texts = [](const QByteArray &bytes) {
            return velturine::CatalogueCheck::messages(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        };
        const auto original = texts(whole);
        QVERIFY(original.has_value());
        QVERIFY(original->size() > 50);
        int refused = 0;
        constexpr int kSeeds = 150;
        for (int seed = 0; seed < kSeeds; ++seed) {
            std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
            QByteArray damaged = whole;
            for (int i = 0; i < changed; ++i)
                damaged[static_cast<qsizetype>(random() % static_cast<quint32>(damaged.size()))] =
                    static_cast<char>(random() & 0xff);
            const QTemporaryDir dir;
            QFile out(dir.filePath(QStringLiteral("velturine_de.qm")));
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(damaged), damaged.size());
            out.close();
            const QString spoken =
                velturine::installTranslations({QStringLiteral("de")}, dir.path());
            if (spoken.isEmpty()) {
                ++refused;
                QCOMPARE(QCoreApplication::translate("velturine::MainWindow", "Quit"),
                         QStringLiteral("Quit"));
                continue;
            }
            QCOMPARE(spoken, QStringLiteral("de"));
            const auto held = texts(damaged);
            for (const auto &messages : {*original, held.value_or(*original)})
                for (const auto &message : messages)
                    for (const int n : {-1, 1, 2, 21})
                        (void)QCoreApplication::translate(message.context.c_str(),
                                                          message.source.c_str(),
                                                          message.comment.c_str(), n);
            cleanup();
            QVERIFY(held.has_value());
        }
        QVERIFY2(refused > 0 && (refused < kSeeds) == someSound,
                 qPrintable(QStringLiteral("%1 of %2 refused").arg(refused).arg(kSeeds)));
    }

    // A wanted language with no catalogue in the folder is no error: the result is empty and
    // lookups return their source text.
    void missingFolderLeavesEnglish()
    {
        const QTemporaryDir empty;
        QCOMPARE(velturine::installTranslations({QStringLiteral("de")}, empty.path()), QString());
        QCOMPARE(QCoreApplication::translate("velturine::MainWindow", "Quit"),
                 QStringLiteral("Quit"));
    }

    void translationsKeepWhatTheCodeNeeds_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : windowtest::shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // Catches a translation that drops or adds a placeholder the code fills
    // in (%1, %n), a line break the layout relies on, or an access key (&).
    void translationsKeepWhatTheCodeNeeds()
    {
        QFETCH(QString, language);
        QFile file(
            QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR "/velturine_%1.qm").arg(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const auto messages = velturine::CatalogueCheck::messages(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        QVERIFY(messages.has_value());
        QCOMPARE(velturine::installTranslations({language},
                                                QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR)),
                 language);
        const auto marks = [](const QString &text) {
            static const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
            QStringList found;
            for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
                found << match.captured();
            found.sort();
            QString plain = text;
            plain.remove(QStringLiteral("&&"));
            found << QStringLiteral("lines %1").arg(text.count(QLatin1Char('\n')))
                  << QStringLiteral("keys %1").arg(plain.count(QLatin1Char('&')));
            return found;
        };
        QStringList faults;
        for (const auto &message : *messages) {
            const QString source = QString::fromStdString(message.source);
            if (source.isEmpty())
                continue;
            // Each plural form: one, a few and many, as Polish tells them apart.
            for (const int n : {1, 3, 8, 22}) {
                // Qt fills in %n itself: the count stands in the text instead.
                const QString translated = QCoreApplication::translate(
                    message.context.c_str(), message.source.c_str(), message.comment.c_str(), n);
                QString counted = source;
                counted.replace(QStringLiteral("%n"), QString::number(n));
                if (marks(translated) != marks(counted) ||
                    (counted != source && !translated.contains(QString::number(n))))
                    faults << QStringLiteral("%1 (n = %2)").arg(translated).arg(n);
            }
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void hanIsDrawnInTheShapesOfTheLanguageSpoken_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::newRow("Chinese") << QStringLiteral("zh_CN") << QStringLiteral("Noto Sans CJK SC");
        QTest::newRow("Japanese") << QStringLiteral("ja") << QStringLiteral("Noto Sans CJK JP");
    }

    // Catches Chinese drawn in the Japanese shapes of its characters, or the
    // other way round, where fontconfig picks a stand-in by the desktop's
    // locale (C here) rather than by the language the game speaks.
    void hanIsDrawnInTheShapesOfTheLanguageSpoken()
    {
        QFETCH(QString, language);
        QFETCH(QString, family);
        QVERIFY2(QFontDatabase::families().contains(family),
                 "the tests need Debian's fonts-noto-cjk (scripts/install-deps.sh test)");
        // Qt keeps the stand-in it first found for a family's missing letters
        // for the rest of the run, as the game speaks one language a run: each
        // row also runs in a process of its own (language_han_*_test).
        static QString first;
        if (first.isEmpty())
            first = language;
        if (first != language)
            QSKIP("another language's stand-in is kept for this run");
        const QFont desktop = QApplication::font();
        QCOMPARE(velturine::installTranslations({language},
                                                QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR)),
                 language);
        // "直" is drawn differently in the two languages.
        const QString han = QStringLiteral("\u76f4");
        QCOMPARE(familyDrawing(han, QApplication::font()), family);
        // Latin letters and Han alike are drawn as the desktop's font with the
        // language's family behind it draws them, also where the application
        // font names fewer families.
        QFont behind = desktop;
        behind.setFamilies({desktop.family(), family});
        for (const QString &text : {han, QStringLiteral("Velturine 1.0")})
            QCOMPARE(familyDrawing(text, QApplication::font()), familyDrawing(text, behind));
        // The main window's clock names the language's family alone, which
        // draws its digits too: a font of several families would have Qt ask
        // fontconfig for stand-ins for each script the texts show.
        velturine::MainWindow window(picturefiles::ownSet());
        const auto *caption = window.findChild<QLabel *>(QStringLiteral("Label1"));
        const auto *time = window.findChild<QLabel *>(QStringLiteral("tiempo"));
        QVERIFY(caption && time);
        QCOMPARE(familyDrawing(han, caption->font()), family);
        QCOMPARE(familyDrawing(QStringLiteral("Velturine"), caption->font()),
                 QFontInfo(caption->font()).family());
        QCOMPARE(caption->font().families(), QStringList{family});
        QCOMPARE(familyDrawing(QStringLiteral("00"), time->font()), family);
    }

    // Catches a catalogue installed whose letters no font draws: the player
    // would see boxes. Runs twice, once where no Chinese or Japanese font is
    // installed (VELTURINE_TEST_WITHOUT_CJK_FONTS).
    void aLanguageNoFontDrawsGivesWayToTheNext()
    {
        const bool drawn = !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
        QCOMPARE(drawn, !qEnvironmentVariableIsSet("VELTURINE_TEST_WITHOUT_CJK_FONTS"));
        QCOMPARE(velturine::installTranslations({QStringLiteral("ja"), QStringLiteral("de")},
                                                QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR)),
                 drawn ? QStringLiteral("ja") : QStringLiteral("de"));
        // Russian is drawn by the Latin fonts themselves.
        cleanup();
        QCOMPARE(velturine::installTranslations({QStringLiteral("ru")},
                                                QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR)),
                 QStringLiteral("ru"));
    }

    void boardTitlesNeverBreakALine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString &language : windowtest::shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
        for (const char *language : {"en", "de", "fr", "es", "ru", "zh_CN", "ja"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }

    // Catches a board's title that a wrapped text, such as the question before
    // a reset, breaks inside "4 × 4" or between its words, or that keeps the
    // access key of its menu entry.
    void boardTitlesNeverBreakALine()
    {
        QFETCH(QString, language);
        if (language != QLatin1String("en"))
            QCOMPARE(velturine::installTranslations(
                         {language}, QStringLiteral(VELTURINE_BUILD_TRANSLATIONS_DIR)),
                     language);
        for (const velturine::OfferedBoard &board : velturine::kOfferedBoards) {
            const QString title = velturine::boardTitle(board);
            QVERIFY2(!title.contains(u' '), qPrintable(title));
            QVERIFY2(title.contains(QStringLiteral("\u00a0\u00d7\u00a0")), qPrintable(title));
            QVERIFY(!title.contains(u'&'));
            // Nor the parentheses of an access key written after the text.
            QVERIFY2(!title.contains(u'('), qPrintable(title));
        }
    }
};

// A GUI application, as the game is: installing a catalogue makes Qt ask which
// way the language is written.
QTEST_MAIN(LanguageTest)
#include "language_test.moc"
