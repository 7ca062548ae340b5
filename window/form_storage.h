// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "window_settings.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QObject;
class QWidget;

namespace velturine
{

/// Keeps a window's placement and a list of its properties in the record file
/// between runs: restored when the window is first shown, saved when it closes.
class FormStorage : public WindowSettings
{
  public:
    /// Stores `form`'s settings in `directory`/`fileName`, in the section named
    /// after the form's class. `storedProps` are "component.Property" entries;
    /// entries that do not name an existing component are dropped.
    FormStorage(QWidget &form, std::filesystem::path directory, QString fileName,
                const QStringList &storedProps);

    /// The folder the program keeps its settings in: the desktop's per-user
    /// configuration directory.
    static std::filesystem::path defaultDirectory();
    /// That folder for these values of XDG_CONFIG_HOME and the home folder: a
    /// relative or empty XDG_CONFIG_HOME is ignored, as the XDG rules say.
    static std::filesystem::path configDirectory(const QString &xdgConfigHome, const QString &home);

    /// The window system's name as QGuiApplication::platformName() gives it;
    /// set by tests to act as another platform.
    void setPlatformName(QString name) { m_platformName = std::move(name); }

    void restore() override { RestoreSettings(); }
    void save() override;
    void saveOnDestroy() override;

    /// Reads the file and applies it to the window and the stored properties.
    void RestoreSettings();
    /// Writes the window's placement and the stored properties, all in one
    /// replacement of the file; throws Error "Unable to write to <file>".
    void SaveSettings();

    /// Whether a restore has run.
    bool restored() const { return m_restored; }
    /// Whether a save has completed since the last restore.
    bool saved() const { return m_saved; }

    /// The section the settings live in.
    const std::string &section() const { return m_section; }
    /// The full path of the file.
    std::filesystem::path filePath() const { return m_directory / m_fileName.toStdString(); }

    /// Whether saving and restoring take place at all.
    bool Active = true;

  private:
    struct StoredProperty {
        QObject *component;
        QByteArray property; // the Qt property behind it
        std::string key;
    };

    QRect reachable(const QRect &frame) const;
    std::optional<QRect> reportedFrame() const;

    QWidget &m_form;
    std::filesystem::path m_directory;
    QString m_fileName;
    std::string m_section;
    std::vector<StoredProperty> m_storedProps;
    bool m_restored = false;
    bool m_saved = false;
    bool m_destroying = false;
    QString m_platformName;
};

} // namespace velturine
