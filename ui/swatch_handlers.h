// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The swatches that carry a named click handler, row by row: (row, name suffix).
// The window builds the swatches themselves from the colour tables and binds each
// to the handler of the same name; a swatch without one does not compile.

// clang-format off
#define TAVREL_DIGIT_SWATCHES(X, row) \
    X(row, 0) X(row, 1) X(row, 2) X(row, 3) X(row, 4) \
    X(row, 5) X(row, 6) X(row, 7) X(row, 8) X(row, 9)

#define TAVREL_SWATCHES(X) \
    TAVREL_DIGIT_SWATCHES(X, 1) \
    TAVREL_DIGIT_SWATCHES(X, 2) \
    TAVREL_DIGIT_SWATCHES(X, 3) \
    TAVREL_DIGIT_SWATCHES(X, 4) X(4, silver) X(4, gold) \
    X(5, 1) X(5, 2) X(5, 3) X(5, 5) X(5, 6) X(5, 7) X(5, silver) X(5, gold) \
    X(6, 0) X(6, 1) X(6, 2) X(6, 3) X(6, 4) X(6, 5) X(6, 6) X(6, 7) X(6, 8)
// clang-format on
