// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>

class QRawFont;

namespace tavrel::platform {

/**
 * A glyph's filled outline stretched over 32 × 32 cells, one row a word, bit x for
 * column x: glyphs of different faces and proportions compare by shape.
 */
using GlyphShape = std::array<quint32, 32>;

/** The shape of glyph in font; empty for a glyph without outline. */
GlyphShape glyphShape(const QRawFont &font, quint32 glyph);

/** Intersection over union of two shapes: 1 for the same shape, 0 with nothing in common. */
double overlap(const GlyphShape &a, const GlyphShape &b);

/** A face's plain capital omega, taken once from that face at 64 pixels. */
struct ReferenceShape
{
    const char *family;
    GlyphShape shape;
};

/** Omegas that "W" in a symbol face is recognised by, so no face is loaded to compare. */
extern const std::array<ReferenceShape, 2> OmegaShapes;

} // namespace tavrel::platform
