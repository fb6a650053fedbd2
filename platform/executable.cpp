// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/executable.h"

#include <QDir>
#include <QFileInfo>

#include <climits>
#include <unistd.h>

namespace tavrel::platform {

QString executablePath()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
    if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer)
        return {};
    const QString path = QString::fromLocal8Bit(buffer, n);
    // The kernel marks an executable replaced or removed since it started.
    if (!QFileInfo(path).isAbsolute() || path.endsWith(QLatin1String(" (deleted)")))
        return {};
    return path;
}

QString executableDir()
{
    const QString path = executablePath();
    if (path.isEmpty())
        return {};
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

} // namespace tavrel::platform
