// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string_view>

namespace tavrel {

/** The model's texts are UTF-8. */
inline QString fromUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

/**
 * Text as the window's faces draw it: they have no minus sign (U+2212), so a hyphen stands in.
 * A screen reader still gets the real one.
 */
inline QString inWindowFace(QString text)
{
    return text.replace(QChar(0x2212), QLatin1Char('-'));
}

} // namespace tavrel
