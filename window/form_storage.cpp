// SPDX-License-Identifier: GPL-3.0-or-later
#include "form_storage.h"

#include "common/errors.h"
#include "common/integer_text.h"
#include "placement/frame_placement.h"
#include "profile/profile.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <system_error>

namespace velturine
{

namespace
{

// Show states as the file stores them.
constexpr int kShowNormal = 1;
constexpr int kShowMinimized = 2;
constexpr int kShowMaximized = 3;
// Stored states that also start the window minimised: minimised without being
// activated, and minimised showing no activation at all.
constexpr int kShowMinimizedNoActivate = 6;
constexpr int kShowMinimizedNoActive = 7;

bool startsMinimized(int showCmd)
{
    return showCmd == kShowMinimized || showCmd == kShowMinimizedNoActivate ||
           showCmd == kShowMinimizedNoActive;
}

// How much of a restored window must lie on some screen for it to stay where
// it was: enough of its title bar to grab it.
constexpr int kGrabWidth = 64;
constexpr int kGrabHeight = 24;

std::string trimControls(std::string text)
{
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isControl(text.back()))
        text.pop_back();
    const auto first = std::find_if_not(text.begin(), text.end(), isControl);
    text.erase(text.begin(), first);
    return text;
}

std::string sizeSuffix()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize();
    // Built by appending: g++ 12 warns falsely (-Wrestrict) on "(" + std::string.
    std::string suffix(1, '(');
    suffix += std::to_string(size.width());
    suffix += 'x';
    suffix += std::to_string(size.height());
    suffix += ')';
    return suffix;
}

int pixelsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInch()) : 96;
}

// Positions in the file are counted from the top-left corner of the primary
// screen's work area.
QPoint workspaceOrigin()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().topLeft() : QPoint();
}

// The words of a "%d,%d,%d,%d" text: runs of characters between blanks and commas.
std::vector<std::string> words(const std::string &text)
{
    std::vector<std::string> result;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == ',') {
            if (!word.empty())
                result.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        result.push_back(std::move(word));
    return result;
}

// Word `index` of `list` as a whole number, or `fallback`.
int wordOr(const std::vector<std::string> &list, std::size_t index, int fallback)
{
    if (index >= list.size())
        return fallback;
    return parseInteger(list[index]).value_or(fallback);
}

std::string fourNumbers(int a, int b, int c, int d)
{
    return std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
           std::to_string(d);
}

std::string sectionName(const QWidget &form)
{
    std::string name = form.metaObject()->className();
    if (const auto colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

} // namespace

FormStorage::FormStorage(QWidget &form, std::filesystem::path directory, QString fileName,
                         const QStringList &storedProps)
    : m_form(form), m_directory(std::move(directory)), m_fileName(std::move(fileName)),
      m_section(sectionName(form)), m_platformName(QGuiApplication::platformName())
{
    for (const QString &entry : storedProps) {
        const qsizetype dot = entry.indexOf(QLatin1Char('.'));
        if (dot < 0)
            continue;
        const QString componentName = entry.left(dot).trimmed();
        const QString propertyName = entry.mid(dot + 1).trimmed();
        if (componentName.isEmpty() || propertyName.isEmpty())
            continue;
        QObject *component = m_form.findChild<QObject *>(componentName);
        if (!component)
            continue;
        // A caption is a label's text.
        const QByteArray property =
            propertyName == QLatin1String("Caption") ? QByteArray("text") : propertyName.toUtf8();
        m_storedProps.push_back(
            {component, property, (componentName + QLatin1Char('_') + propertyName).toStdString()});
    }
}

std::filesystem::path FormStorage::defaultDirectory()
{
    return configDirectory(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
}

std::filesystem::path FormStorage::configDirectory(const QString &xdgConfigHome,
                                                   const QString &home)
{
    // A relative folder would put the record wherever the game was started from.
    if (!xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome))
        return std::filesystem::path(xdgConfigHome.toStdString());
    return std::filesystem::path(home.toStdString()) / ".config";
}

void FormStorage::save()
{
    if (Active)
        SaveSettings();
}

void FormStorage::saveOnDestroy()
{
    if (!Active || m_saved)
        return;
    m_destroying = true;
    try {
        SaveSettings();
    } catch (...) {
        m_destroying = false;
        throw;
    }
    m_destroying = false;
}

void FormStorage::RestoreSettings()
{
    m_saved = false;
    // Reading never reports an error: a file that cannot be held reads as none.
    profile::Document file;
    try {
        file = profile::Document::readFile(filePath());
    } catch (const std::exception &) {
    }
    const std::string suffix = sizeSuffix();

    // Position: only where the window is, never its size.
    const QRect frame = m_form.frameGeometry();
    const QPoint origin = workspaceOrigin();
    bool found = false;
    std::string minMax = file.readString(m_section, "MinMaxPos" + suffix, "");
    if (minMax.empty())
        minMax = file.readString(m_section, "MinMaxPos", "");
    if (!minMax.empty())
        found = true; // a window that is never minimised or maximised elsewhere has no use for it
    int left = frame.left() - origin.x();
    int top = frame.top() - origin.y();
    std::string norm = file.readString(m_section, "NormPos" + suffix, "");
    if (norm.empty())
        norm = file.readString(m_section, "NormPos", "");
    if (!norm.empty()) {
        found = true;
        const std::vector<std::string> list = words(norm);
        left = wordOr(list, 0, left);
        top = wordOr(list, 1, top);
    }
    if (file.readInteger(m_section, "PixelsPerInch", pixelsPerInch()) != pixelsPerInch())
        found = false;
    if (found) {
        const QRect wanted(QPoint(left, top) + origin, frame.size());
        FramePlacement::of(m_form).placeFrameAt(reachable(wanted).topLeft());
    }

    // State. A fixed-size window has nothing to maximise, so only minimised
    // differs from normal; it takes effect once start-up has finished.
    const int showCmd = file.readInteger(m_section, "ShowCmd", 0);
    if (startsMinimized(showCmd)) {
        QWidget *form = &m_form;
        QTimer::singleShot(0, form, [form] { form->showMinimized(); });
    }

    m_restored = true;

    for (const StoredProperty &stored : m_storedProps) {
        const std::string current =
            stored.component->property(stored.property).toString().toStdString();
        const std::string text = trimControls(file.readString(m_section, stored.key, current));
        stored.component->setProperty(stored.property, QString::fromStdString(text));
    }
}

void FormStorage::SaveSettings()
{
    if (!m_restored && Active)
        return;

    const bool minimized = m_form.isMinimized();
    const int showCmd =
        minimized ? kShowMinimized : (m_form.isMaximized() ? kShowMaximized : kShowNormal);
    const std::string suffix = sizeSuffix();
    const std::string minMax = fourNumbers(-1, -1, -1, -1);

    std::vector<std::pair<std::string, std::string>> values = {
        {"Flags", "0"},
        {"ShowCmd", std::to_string(showCmd)},
        {"PixelsPerInch", std::to_string(pixelsPerInch())},
        {"MinMaxPos" + suffix, minMax},
        {"MinMaxPos", minMax},
    };
    // Where the window system cannot say where the window is, the position
    // stored by an earlier run stays as it was.
    if (const std::optional<QRect> reported = reportedFrame()) {
        const QRect frame = reported->translated(-workspaceOrigin());
        const std::string norm = fourNumbers(
            frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height());
        values.emplace_back("NormPos" + suffix, norm);
        values.emplace_back("NormPos", norm);
    }
    values.emplace_back("Visible", m_destroying ? "1" : "0");
    for (const StoredProperty &stored : m_storedProps)
        values.emplace_back(
            stored.key,
            trimControls(stored.component->property(stored.property).toString().toStdString()));

    try {
        // A fresh account may not have its configuration directory yet.
        std::error_code ignored;
        std::filesystem::create_directories(m_directory, ignored);
        profile::writeStrings(filePath(), m_section, values);
    } catch (const profile::WriteError &) {
        throw Error("Unable to write to " + m_fileName.toStdString());
    }
    m_saved = true;
}

std::optional<QRect> FormStorage::reportedFrame() const
{
    // On Wayland a program cannot learn where its window is.
    if (m_platformName.startsWith(QLatin1String("wayland")))
        return std::nullopt;
    // A window closed before the window system first showed it (in its first
    // moments, while the window manager frames it) has no frame of its own yet:
    // what Qt reports then is where its client area was asked to go.
    const QWindow *handle = m_form.windowHandle();
    if (!handle || (!handle->isExposed() && !m_form.isMinimized()))
        return std::nullopt;
    QRect frame = FramePlacement::of(m_form).frame();
    // The window has a fixed size: the frame is the client area with the
    // decorations around it, whatever size a late report gave it.
    const QMargins margins = handle->frameMargins();
    const QSize client = m_form.size();
    if (!margins.isNull() && frame.size() == client)
        frame.translate(-margins.left(), -margins.top()); // the client area's rectangle
    frame.setSize(client.grownBy(margins));
    return frame;
}

QRect FormStorage::reachable(const QRect &frame) const
{
    const QRect grip(frame.topLeft(), QSize(std::min(frame.width(), kGrabWidth), kGrabHeight));
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens) {
        const QRect area = screen->availableGeometry().intersected(grip);
        if (area.width() >= grip.width() / 2 && area.height() >= grip.height() / 2)
            return frame;
    }
    // Nobody could reach it there: bring it onto the primary screen, as close
    // to where it was as fits.
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (!primary)
        return frame;
    const QRect area = primary->availableGeometry();
    QRect moved = frame;
    moved.moveLeft(std::clamp(frame.left(), area.left(),
                              std::max(area.left(), area.right() + 1 - frame.width())));
    moved.moveTop(std::clamp(frame.top(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - frame.height())));
    return moved;
}

} // namespace velturine
