// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The standard values of IEC 60063 and the exact resistance a set of bands shows. Values are
// compared as exact decimals, never as floating point: 47 and 470 are the same mantissa.

#include "model/band_count.h"
#include "model/exact_ohms.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tavrel {

/** The standard series of IEC 60063. */
enum class ESeries : uint8_t { E3, E6, E12, E24, E48, E96, E192 };

inline constexpr int ESeriesCount = 7;

/** "E3" to "E192". */
std::string_view seriesName(ESeries);

/** The series' mantissas, 100 to 999, ascending. */
std::span<const uint16_t> seriesValues(ESeries);

/** Whether a value is in a series in some decade: 47 compares as 470; 0 and less are in none. */
bool holds(ESeries, ExactOhms);

/**
 * The series a tolerance text (per cent) calls for: "20" E6, "10" E12, "5" E24, "2" E48,
 * "1" E96, "0.5" and tighter E192. Empty or any other text: none.
 */
std::optional<ESeries> seriesForTolerance(std::string_view toleranceText);

/**
 * The largest value of the series strictly below value, in any decade, as {mantissa 100-999,
 * exponent}. Nothing for value <= 0: below a positive value there is always one, below zero
 * there is no resistance. Nothing either where the neighbour's exponent would leave int32.
 */
std::optional<ExactOhms> nearestBelow(ESeries, ExactOhms value);

/**
 * The smallest value of the series strictly above value, as {mantissa 100-999, exponent}.
 * Nothing for value <= 0, where the series has no smallest value, nor where the neighbour's
 * exponent would leave int32.
 */
std::optional<ExactOhms> nearestAbove(ESeries, ExactOhms value);

/**
 * The resistance the bands show in a mode: the two or three digits times the multiplier,
 * 10^-2 to 10^9. Nothing for a state no colours give (a digit outside 0-9, another multiplier);
 * a multiplier of exactly 0 reads 0.
 */
std::optional<ExactOhms> exactResistance(const BandState &state, BandCountMode mode);

/** exactResistance, or {0, 0} for a state no colours give. */
ExactOhms resistanceOf(const BandState &state, BandCountMode mode);

} // namespace tavrel
