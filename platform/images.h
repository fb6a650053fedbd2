// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace tavrel::platform {

/**
 * Reads an image in a format Qt has built in (XPM, PNG, BMP), told by the file's
 * suffix. Unlike QImage(path) it never loads every image-format plugin on the
 * system to ask whether it wants the file: that costs start-up time and memory
 * and reads nothing we ship. The image's device pixel ratio is 1, even for an
 * "@2x" file.
 */
QImage readImage(const QString &path);

/**
 * The file a high-DPI variant of path would have: "icon@2x.xpm" for "icon.xpm".
 * Whether it exists is the caller's business.
 */
QString atScaleVariant(const QString &path, int scale);

/** An icon from path and, where it exists, its crisper @2x variant. */
QIcon scaledIcon(const QString &path);

} // namespace tavrel::platform
