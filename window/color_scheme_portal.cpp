// SPDX-License-Identifier: GPL-3.0-or-later
#include "color_scheme_portal.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFileInfo>

namespace velturine
{

namespace
{

// The same names serve the signal, the Read call and the comparison in onSettingChanged().
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Only a bus that is there: without one, asking for the session bus may try
// to launch one.
bool sessionBusKnown()
{
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The session bus keeps its socket at "bus" in the runtime directory. An empty directory must
    // be ruled out first, or a file named "bus" in the working directory would count.
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("bus")));
}

} // namespace

ColorSchemePortal::ColorSchemePortal(QObject *parent) : QObject(parent)
{
    if (!sessionBusKnown())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // The slot is found by its signature, whose types must be known by name.
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the value is read, so a change made between the two is not missed.
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    QDBusMessage read =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    read << kGroup << kKey;
    // As a child of this object the watcher goes with it, so an answer that comes too late calls
    // nothing.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *call) {
                const QDBusPendingReply<QVariant> reply = *call;
                // An error, such as no portal on the bus, leaves the look as it is.
                if (!reply.isError())
                    tell(reply.value());
                // The watcher is still sending its own signal here, so it may only be deleted
                // later.
                call->deleteLater();
            });
}

std::optional<ColorScheme> ColorSchemePortal::schemeOf(const QVariant &value)
{
    // Read wraps the value in one more variant than SettingChanged does.
    QVariant inner = value;
    // Unwraps however many layers there are: a variant holding a variant holding 1 takes the loop
    // down to 1 and gives Dark, while a bare 1 skips the loop.
    while (inner.canConvert<QDBusVariant>() &&
           inner.metaType() == QMetaType::fromType<QDBusVariant>())
        inner = inner.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = inner.toUInt(&ok);
    // A value that is no number, such as a word, gives no scheme.
    if (!ok)
        return std::nullopt;
    if (scheme == 1)
        return ColorScheme::Dark;
    if (scheme == 2)
        return ColorScheme::Light;
    return std::nullopt;
}

void ColorSchemePortal::onSettingChanged(const QString &group, const QString &key,
                                         const QDBusVariant &value)
{
    // The portal sends this signal for its other settings too.
    if (group == kGroup && key == kKey)
        tell(value.variant());
}

void ColorSchemePortal::tell(const QVariant &value)
{
    // A change to "no preference" emits nothing, so listeners keep the scheme they last heard.
    if (const auto scheme = schemeOf(value))
        Q_EMIT schemePreferred(*scheme);
}

} // namespace velturine
