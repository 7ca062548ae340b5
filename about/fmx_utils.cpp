// SPDX-License-Identifier: GPL-3.0-or-later
#include "fmx_utils.h"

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

ShellOpener &currentOpener()
{
    static ShellOpener opener = openWithDesktop;
    return opener;
}

} // namespace

bool OpenWithShell(const QString &file, const QString &parameters, const QString &directory,
                   int showCommand)
{
    // Every text must fit the 80-character buffer the address was designed for;
    // an address that does not fit is refused rather than cut to a wrong one.
    for (const QString *text : {&file, &parameters, &directory}) {
        if (text->size() > kShellTextLimit)
            return false;
    }
    // A web or mail address carries no program parameters or working directory,
    // and the desktop decides how the handler's window is shown.
    Q_UNUSED(showCommand);
    if (file.isEmpty())
        return false;
    return currentOpener()(file);
}

ShellOpener setShellOpener(ShellOpener opener)
{
    if (!opener)
        opener = openWithDesktop;
    return std::exchange(currentOpener(), std::move(opener));
}

} // namespace velturine
