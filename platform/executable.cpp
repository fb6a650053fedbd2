// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/executable.h"

#include <QDir>
#include <QFileInfo>

#include <climits>
#include <dlfcn.h>
#include <link.h>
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

QString programDir()
{
    // The loader names a module by the path it was loaded from, and the executable by an
    // empty name: that one the kernel tells.
    Dl_info info;
    link_map *file = nullptr;
    QString path;
    if (::dladdr1(reinterpret_cast<void *>(&programDir), &info, reinterpret_cast<void **>(&file),
                  RTLD_DL_LINKMAP) &&
        file && file->l_name && file->l_name[0] == '/')
        path = QFileInfo(QString::fromLocal8Bit(file->l_name)).canonicalFilePath();
    else
        path = executablePath();
    if (path.isEmpty())
        return {};
    return QFileInfo(path).absolutePath() + QLatin1Char('/');
}

} // namespace tavrel::platform
