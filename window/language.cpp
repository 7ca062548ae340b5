// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include "common/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <mutex>

namespace velturine
{

namespace
{

/// "de_AT.UTF-8@euro" without its code set and modifier: "de_AT".
QString withoutCodeset(const QString &locale)
{
    QString name = locale.section(QLatin1Char('@'), 0, 0);
    return name.section(QLatin1Char('.'), 0, 0);
}

bool isPlainC(const QString &name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

/// The plain C++ parts of the game reach the catalogues through this.
std::string translateWithQt(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

/// Qt's own catalogue of a language (its standard buttons, a text field's
/// menu, the names of keys), opened the first time Qt asks it for a text.
/// Nothing on the way to the first frame does, so start-up neither opens nor
/// maps the file.
class QtCatalogue : public QTranslator
{
  public:
    QtCatalogue(QString file, QObject *parent) : QTranslator(parent), m_file(std::move(file)) {}

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *text, const char *disambiguation,
                      int n) const override
    {
        // Texts may be asked for from any thread.
        std::call_once(m_opened, [this] { (void)m_catalogue.load(m_file); });
        return m_catalogue.translate(context, text, disambiguation, n);
    }

  private:
    const QString m_file;
    mutable std::once_flag m_opened;
    mutable QTranslator m_catalogue;
};

// Qt asks every catalogue which way its language is written as soon as one is
// installed. The game's own catalogues answer, so that Qt's is not opened for it.
//: Write RTL for a language written from right to left, LTR for any other.
[[maybe_unused]] const char *const kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

QStringList wantedLanguages(const EnvironmentReader &environment)
{
    QString locale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(variable);
        if (!locale.isEmpty())
            break;
    }
    // As with gettext, LANGUAGE counts only under a locale other than C.
    if (isPlainC(withoutCodeset(locale)))
        return {};
    QStringList listed = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    listed.append(locale);
    QStringList languages;
    for (const QString &entry : std::as_const(listed)) {
        const QString name = withoutCodeset(entry);
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        // English is the game's own language: what comes after it is not wanted.
        if (isPlainC(name) || language == QLatin1String("en"))
            break;
        for (const QString &candidate : {name, language})
            if (!candidate.isEmpty() && !languages.contains(candidate))
                languages.append(candidate);
    }
    return languages;
}

QStringList wantedLanguages()
{
    return wantedLanguages([](const char *name) { return qEnvironmentVariable(name); });
}

QString shippedTranslations()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(VELTURINE_TRANSLATIONS_FROM_EXECUTABLE));
}

QString installTranslations(const QStringList &languages, const QString &folder)
{
    for (const QString &language : languages) {
        const QString file = QDir(folder).filePath(QStringLiteral("velturine_%1.qm").arg(language));
        // A catalogue is mapped, not read: loading it costs start-up next to nothing.
        if (!QFileInfo::exists(file))
            continue;
        auto *own = new QTranslator(QCoreApplication::instance());
        if (!own->load(file)) {
            delete own;
            continue;
        }
        // Qt's own texts, where Qt's catalogues are installed; without them
        // those stay English.
        const QString qtFile = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                   .filePath(QStringLiteral("qtbase_%1.qm").arg(language));
        if (QFileInfo::exists(qtFile))
            QCoreApplication::installTranslator(new QtCatalogue(qtFile, QCoreApplication::instance()));
        QCoreApplication::installTranslator(own);
        setTranslator(&translateWithQt);
        return language;
    }
    return {};
}

} // namespace velturine
