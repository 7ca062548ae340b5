// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_handoff.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace velturine
{

namespace
{

// QDesktopServices starts the scheme's handler (xdg-open, or the desktop portal)
// as a separate process and does not wait for it. It takes no owner window: the
// desktop places and raises the browser or mail program itself.
bool openWithDesktop(const QString &address)
{
    return QDesktopServices::openUrl(QUrl(address));
}

AddressOpener &currentOpener()
{
    static AddressOpener opener = openWithDesktop;
    return opener;
}

} // namespace

bool openAddress(const QString &address)
{
    // An address that does not fit the 80-character text it was designed for is
    // refused rather than cut to a wrong one.
    if (address.isEmpty() || address.size() > kAddressLimit)
        return false;
    return currentOpener()(address);
}

AddressOpener setAddressOpener(AddressOpener opener)
{
    if (!opener)
        opener = openWithDesktop;
    return std::exchange(currentOpener(), std::move(opener));
}

} // namespace velturine
