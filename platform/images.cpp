// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/images.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace tavrel::platform {

QImage readImage(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    // Qt marks an "@2x" file as drawn for a 2x screen; an icon is better off telling
    // its images apart by their real size, so a window manager gets a 64-pixel icon too.
    QImage image = reader.read();
    image.setDevicePixelRatio(1.0);
    return image;
}

QString atScaleVariant(const QString &path, int scale)
{
    const QFileInfo info(path);
    const QString dir = path.left(path.size() - info.fileName().size());
    return QStringLiteral("%1%2@%3x.%4")
        .arg(dir, info.completeBaseName())
        .arg(scale)
        .arg(info.suffix());
}

QIcon scaledIcon(const QString &path)
{
    QIcon icon;
    const QImage image = readImage(path);
    if (image.isNull())
        return icon;
    icon.addPixmap(QPixmap::fromImage(image));
    // QIcon picks by device pixels: on a 2x screen the 64-pixel image stands in for 32.
    const QImage twice = readImage(atScaleVariant(path, 2));
    if (!twice.isNull())
        icon.addPixmap(QPixmap::fromImage(twice));
    return icon;
}

} // namespace tavrel::platform
