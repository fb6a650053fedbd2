// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which part is in the hand: the colours commonly taken for one another on real parts, the
// readings one such mistake away, and what the colours say about the end to read from.

#include "model/band_count.h"
#include "model/band_setting.h"
#include "model/band_state.h"
#include "model/colour_table.h"
#include "model/exact_ohms.h"
#include "model/texts.h"
#include "model/tolerance_range.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/** Two colours often taken for each other on real parts; the higher the weight, the more often. */
struct Confusion
{
    Colour a;
    Colour b;
    int weight;
};

/** The colour pairs a reader confuses, most often first. */
inline constexpr std::array<Confusion, 13> Confusions { {
    // Red darkens towards brown with heat and age; brown under warm light looks red.
    { Colour::Brown, Colour::Red, 9 },
    // Neighbours in hue; on a tan body the difference all but vanishes.
    { Colour::Red, Colour::Orange, 9 },
    // Orange pigment fades towards yellow, and yellowed lacquer turns yellow orange.
    { Colour::Orange, Colour::Yellow, 7 },
    // Dark violet beside blue, above all on the blue body of a metal-film part.
    { Colour::Blue, Colour::Violet, 6 },
    // Violet pigment fades to a greyish mauve.
    { Colour::Violet, Colour::Grey, 5 },
    // Dirty or yellowed white passes for light grey, and light grey for white.
    { Colour::Grey, Colour::White, 5 },
    // Worn gold without its sheen is a dull yellow.
    { Colour::Gold, Colour::Yellow, 4 },
    // Tarnished gold darkens to brown, above all in poor light.
    { Colour::Gold, Colour::Brown, 4 },
    // Silver without its sheen is plain grey.
    { Colour::Silver, Colour::Grey, 4 },
    // Dark brown in poor light is taken for black.
    { Colour::Black, Colour::Brown, 3 },
    // Blue-green pigments sit between the two.
    { Colour::Green, Colour::Blue, 3 },
    // Red-green colour blindness, about one man in twelve: red, brown and green run together.
    { Colour::Red, Colour::Green, 2 },
    { Colour::Brown, Colour::Green, 2 },
} };

/** The weight of taking one colour for the other (either way round); 0 for no confusion. */
constexpr int confusionWeight(Colour x, Colour y)
{
    for (const Confusion &c : Confusions) {
        if ((c.a == x && c.b == y) || (c.a == y && c.b == x))
            return c.weight;
    }
    return 0;
}

/**
 * A band whose colour may be a look-alike: its place counted from the band entered first (0),
 * its colour as entered and the colour it may truly be.
 */
struct ColourSwap
{
    int band = 0;
    Colour seen = Colour::Black;
    Colour truly = Colour::Black;
};

/** A complete reading of a part, as entered or as it may truly be. */
struct PartReading
{
    /** Every band of the mode: tolerance from 4 bands on, coefficient with 6. */
    BandSetting bands;
    ExactOhms value;
    /** Per cent: the tolerance band's text, "20" for 3 bands. */
    std::string_view tolerance;
    /** Nothing for 0 ohms. */
    std::optional<ToleranceRange> range;
    /** The bands read from the other end. */
    bool fromOtherEnd = false;
    /** The one colour taken for a look-alike, for a misreading. */
    std::optional<ColourSwap> swap;
    /** For a misreading: the confusion's weight, halved from the other end; higher first. */
    int likelihood = 0;
};

/**
 * A reading's colours top band first and its value, "yellow orange red gold: 4.3 kΩ", with
 * " ±5 %" after it when withTolerance; 0 Ω as "0 Ω, zero-ohm link", with no tolerance. UTF-8, in
 * the language given.
 */
std::string partReadingText(const PartReading &reading, Language language,
                            std::string_view decimalSeparator, bool withTolerance);

/**
 * The note in brackets after a reading, with a blank before it: " (as shown)" for the reading
 * as entered, else " (from the other end; red may be brown)" or either part alone; UTF-8, in
 * the language given.
 */
std::string readingNote(const PartReading &reading, Language language);

/** The reading as entered, when every band of the mode has a colour. */
std::optional<PartReading> currentReading(const BandState &state, BandCountMode mode);

/** The same bands read from the other end, when every colour fits its role there. */
std::optional<PartReading> otherEndReading(const BandState &state, BandCountMode mode);

/**
 * Whether a reading above 0 ohms begins with a black band, which no maker prints; a single
 * black band, the zero-ohm link, reads 0 and is not meant.
 */
bool startsWithBlack(const PartReading &reading);

/** Whether the bands read 0 ohms: a zero-ohm link, in no series. */
bool isZeroOhmLink(const BandState &state, BandCountMode mode);

/** How many misreadings the details list. */
inline constexpr size_t MisreadingsShown = 4;
/** No limit: every misreading. */
inline constexpr size_t AllMisreadings = SIZE_MAX;

/**
 * The readings one confused colour away from the bands, read from either end, that are
 * values of the series their own tolerance calls for and begin with another colour than
 * black; most likely first, at most limit. The reading as entered, and any with its value and
 * tolerance, is never among them; nor a change of the coefficient band alone, which leaves
 * value and tolerance as they are. Nothing while a band has no colour.
 */
std::vector<PartReading> misreadings(const BandState &state, BandCountMode mode,
                                     size_t limit = MisreadingsShown);

/** Which end the colours say the part is read from. */
enum class LikelyEnd : uint8_t {
    Unknown, // the colours tell nothing, or a band has none yet
    AsEntered,
    OtherEnd,
    Either, // both ends read the same
    Undecidable, // both ends read as values of their series: a measurement decides
};

/** Why an end is the likely one. */
enum class EndReason : uint8_t {
    None,
    OtherEndNotReadable, // a colour cannot take its role from the other end
    SeriesValue, // only the likely end reads as a value of the series its tolerance calls for
    BlackFirstBand, // the other end begins with black, which no maker prints
};

/** The end the colours favour and why. */
struct EndJudgement
{
    LikelyEnd likely = LikelyEnd::Unknown;
    EndReason reason = EndReason::None;
};

/**
 * Judges the two ends: a reading beginning with black is never the likely one; else an end
 * that reads as a value of its series is; when both do, only a measurement can tell.
 */
EndJudgement judgeEnds(const BandState &state, BandCountMode mode);

/** Whether both ends read as values of their series, so that only a measurement can tell. */
bool endUndecidable(const BandState &state, BandCountMode mode);

} // namespace tavrel
