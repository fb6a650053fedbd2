// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: writes an XPM image as a 32-bit BMP with an alpha channel. Qt reads that at start
// with its own few lines, where XPM is slow text to parse and PNG loads libpng and inflates.
// Qt writes BMP without alpha, so the file is written here: a version 4 header whose bit masks
// place the alpha byte. Fails unless the BMP reads back to the same pixels.

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>

namespace {

QByteArray bmpWithAlpha(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    constexpr quint32 FileHeaderSize = 14;
    constexpr quint32 InfoHeaderSize = 108; // BITMAPV4HEADER
    constexpr quint32 BitFields = 3;
    constexpr qint32 PixelsPerMetre = 3780; // 96 dpi
    const quint32 pixelBytes = quint32(image.width()) * quint32(image.height()) * 4;

    QByteArray bmp;
    QDataStream out(&bmp, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << FileHeaderSize + InfoHeaderSize + pixelBytes << quint16(0) << quint16(0)
        << FileHeaderSize + InfoHeaderSize;
    out << InfoHeaderSize << qint32(image.width()) << qint32(image.height()) << quint16(1)
        << quint16(32) << BitFields << pixelBytes << PixelsPerMetre << PixelsPerMetre << quint32(0)
        << quint32(0);
    // Red, green, blue and alpha masks: a pixel is 0xAARRGGBB, as QImage keeps it.
    out << quint32(0x00FF0000) << quint32(0x0000FF00) << quint32(0x000000FF) << quint32(0xFF000000);
    out << quint32(0x73524742); // colour space "sRGB": no end points or gammas follow in use
    for (int i = 0; i < 12; ++i)
        out << quint32(0);
    // Rows bottom up.
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out << quint32(row[x]);
    }
    return bmp;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s IN.xpm OUT.bmp\n", argv[0]);
        return 2;
    }
    const QString in = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QImage image = QImageReader(in, "xpm").read();
    QFile file(out);
    if (image.isNull() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bmpWithAlpha(image)) < 0 || !file.flush()) {
        std::fprintf(stderr, "%s: cannot convert %s to %s\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    file.close();
    const auto pixels = [](const QImage &i) { return i.convertToFormat(QImage::Format_ARGB32); };
    if (pixels(QImageReader(out, "bmp").read()) != pixels(image)) {
        std::fprintf(stderr, "%s: %s does not read back as %s\n", argv[0], argv[2], argv[1]);
        return 1;
    }
    return 0;
}
