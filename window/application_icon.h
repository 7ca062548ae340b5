// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace velturine
{

/// The application's icon at 16, 32, 48 and 64 pixels, built without decoding an image.
QIcon applicationIcon();

} // namespace velturine
