// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card_look.h"

#include <QObject>
#include <QVariant>

#include <optional>

class QDBusVariant;

namespace velturine
{

/// Asks the desktop's settings portal whether the player prefers a light or a
/// dark look (org.freedesktop.appearance color-scheme), without waiting for
/// the answer, and hears when the preference changes. Without a session bus,
/// or where the portal does not say, nothing is told.
class ColorSchemePortal : public QObject
{
    Q_OBJECT

  public:
    explicit ColorSchemePortal(QObject *parent = nullptr);

    /// The scheme the portal's value of color-scheme asks for: 1 dark, 2
    /// light, anything else (0, "no preference") none.
    static std::optional<ColorScheme> schemeOf(const QVariant &value);

  Q_SIGNALS:
    /// The desktop prefers `scheme`.
    void schemePreferred(velturine::ColorScheme scheme);

  private Q_SLOTS:
    void onSettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

  private:
    void tell(const QVariant &value);
};

} // namespace velturine
