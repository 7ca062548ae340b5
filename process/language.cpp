// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/language.h"

#include "process/catalogue_check.h"

#include "common/texts.h"
#include "placement/script_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

/// The game's catalogue of a language, and behind it Qt's own (its standard
/// buttons, a text field's menu, the names of keys). Qt's is opened the first
/// time a text is not found in the game's. Nothing on the way to the first
/// frame asks for such a text, so start-up neither opens nor maps that file.
/// One translator holds both, so no text is ever asked of Qt's catalogue
/// before the game's has been asked.
class Catalogues : public QTranslator
{
  public:
    Catalogues(QString qtFile, QObject *parent) : QTranslator(parent), m_qtFile(std::move(qtFile))
    {
    }

    /// Takes the game's catalogue `file` when it is sound: Qt's translator
    /// trusts its offsets, and a damaged one would crash the first lookup.
    bool loadOwn(const QString &file)
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly) ||
            in.size() > static_cast<qint64>(CatalogueCheck::kMaxBytes))
            return false;
        // The translator reads the very bytes checked, kept as long as it is.
        m_bytes = in.readAll();
        if (!CatalogueCheck::isSound(
                std::string_view(m_bytes.constData(), static_cast<std::size_t>(m_bytes.size()))))
            return false;
        return m_own.load(reinterpret_cast<const uchar *>(m_bytes.constData()),
                          static_cast<int>(m_bytes.size()), QFileInfo(file).absolutePath());
    }
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *text, const char *disambiguation,
                      int n) const override
    {
        QString found = m_own.translate(context, text, disambiguation, n);
        if (!found.isNull() || m_qtFile.isEmpty())
            return found;
        // Texts may be asked for from any thread.
        std::call_once(m_qtOpened, [this] { (void)m_qt.load(m_qtFile); });
        return m_qt.translate(context, text, disambiguation, n);
    }

  private:
    QByteArray m_bytes;
    QTranslator m_own;
    const QString m_qtFile; // empty where Qt's catalogues are not installed
    mutable std::once_flag m_qtOpened;
    mutable QTranslator m_qt;
};

// Qt asks which way the language is written as soon as a catalogue is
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
        // A catalogue is small: reading and checking it costs start-up next to nothing.
        // Boxes in the place of every letter would tell the player nothing:
        // a language whose letters no installed font has gives way to the next.
        if (!QFileInfo::exists(file) || !scriptIsDrawn(language))
            continue;
        // Qt's own texts, where Qt's catalogues are installed; without them
        // those stay English.
        QString qtFile = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                             .filePath(QStringLiteral("qtbase_%1.qm").arg(language));
        if (!QFileInfo::exists(qtFile))
            qtFile.clear();
        auto *catalogues = new Catalogues(qtFile, QCoreApplication::instance());
        if (!catalogues->loadOwn(file)) {
            delete catalogues;
            continue;
        }
        QCoreApplication::installTranslator(catalogues);
        setTranslator(&translateWithQt);
        useScriptFamilies(language);
        return language;
    }
    return {};
}

} // namespace velturine
