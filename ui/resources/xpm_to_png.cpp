// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: writes an XPM image as PNG, which the program decodes at start in a fraction
// of the time Qt takes to parse XPM text. Fails unless the PNG reads back to the same pixels.

#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.xpm OUT.png\n", argv[0]);
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QImage image = QImageReader(in, "xpm").read();
    if (image.isNull() || !image.save(out, "png")) {
        std::fprintf(stderr, "%s: cannot convert %s to %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    const auto pixels = [](const QImage &i) { return i.convertToFormat(QImage::Format_ARGB32); };
    if (pixels(QImageReader(out, "png").read()) != pixels(image)) {
        std::fprintf(stderr, "%s: %s does not read back as %s\n", argv[0], argv[2], argv[1]);
        return 1;
    }
    return 0;
}
