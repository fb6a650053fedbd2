// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The value codes printed on SMD resistors (IEC 60062 and EIA-96): read into a value and a
// tolerance, and tied to the bands of a leaded part of the same value, the part that replaces
// an SMD one or is replaced by it.

#include "model/band_setting.h"
#include "model/exact_ohms.h"
#include "model/texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

/** The codes a marking is written in. */
enum class MarkingSystem : uint8_t {
    ThreeDigit, // two significant digits and a power of ten, or R as decimal mark: 472, 4R7
    FourDigit, // three significant digits and a power of ten, or R: 1002, 4R70
    Eia96, // an index into E96, then a letter multiplier: 01C
};

/** "3-digit", "4-digit", "EIA-96": the names JSON gives, the same in every language. */
std::string_view systemName(MarkingSystem system);

/** Why a marking is refused. */
enum class MarkingError : uint8_t {
    Empty, // nothing but blanks
    NotAMarking, // no system writes it: "4.7k", "12345", "1"
    DecimalMarks, // more than one R: "4R7R"
    Eia96Index, // two digits and a multiplier letter, but outside 01-96: "97A"
    NotAMultiplier, // two digits and a letter no multiplier has: "01G"
    BarNotThreeDigit, // a bar ("_") under a code that is no three-digit one: "01C_"
    TooLarge, // above 1 GΩ, beyond the values chip resistors are made in
};

/** A stable word for a refusal, for scripts: "not_a_marking", "eia96_index", ... */
std::string_view markingErrorCode(MarkingError error);

/** The tolerance of the parts of a system, per cent as the colour table writes it. */
struct MarkingTolerance
{
    std::string_view percent; // "1", "5"; empty for a zero-ohm link, which has none
    bool assumed = false; // the marking leaves it unsaid: the usual one of such parts
};

/** One reading of a marking in one system. */
struct MarkingReading
{
    MarkingSystem system = MarkingSystem::ThreeDigit;
    ExactOhms value;
    MarkingTolerance tolerance;
    /** A bar under a three-digit code: some makers mark ±1 % parts of E24 values so. */
    bool bar = false;
    /**
     * The bands of a leaded part of the same value and tolerance: 4 for a three-digit code, 5
     * for the others, as precision parts are banded. None where no band code shows the value
     * (steps finer than 0.01 Ω).
     */
    std::optional<BandSetting> bands;
};

/** A marking read: its readings, most likely first, or why it is refused. */
struct Marking
{
    /** The code as read: upper case, without blanks or bar. */
    std::string code;
    std::array<MarkingReading, 2> found {};
    size_t count = 0;
    std::optional<MarkingError> error;
    /** For NotAMultiplier: the letter that is none. */
    char letter = 0;

    std::span<const MarkingReading> readings() const { return { found.data(), count }; }
};

/**
 * Reads a marking: three digits ("472", "100" is 10 Ω), four digits ("1002"), either with R
 * as decimal mark ("4R7", "R47", "4R70", "R100"), EIA-96 ("01C" is 10 kΩ, "68X" 49.9 Ω), or
 * all zeros ("0", "000", "0R0"), a zero-ohm link. Lower case is read as upper case; blanks may
 * surround it; "_" before or after a three-digit code stands for a bar under it. A code that
 * both three-digit and EIA-96 read ("47R") gives both readings, EIA-96 first: two digits and
 * a letter is that code's shape, while a three-digit code puts its R inside or in front.
 * Values above 1 GΩ are refused.
 */
Marking readMarking(std::string_view text);

/**
 * The code that marks a value in a system, the inverse of readMarking: "472" for 4.7 kΩ,
 * "4R7" for 4.7 Ω, "01C" for 10 kΩ (the first of two letters for one multiplier: Y, X, B).
 * Nothing where the system cannot write the value: too many digits, beyond the multipliers,
 * not in E96 for EIA-96, above 1 GΩ. Zero is "000" or "0000"; EIA-96 has none.
 */
std::optional<std::string> markingOf(ExactOhms value, MarkingSystem system);

/** A code that marks a value, and the system it is written in. */
struct SmdCode
{
    MarkingSystem system;
    std::string code;

    friend bool operator==(const SmdCode &, const SmdCode &) = default;
};

/**
 * Every code that marks a value, in the order of the systems (3-digit, 4-digit, EIA-96): 10 kΩ
 * is 103, 1002 and 01C; 4.7 kΩ 472 and 4701; 4.75 kΩ 4751 and 66B. Empty where no system writes
 * it (0.0005 Ω, above 1 GΩ). Tolerance decides nothing: a code marks the value alone.
 */
std::vector<SmdCode> markingsOf(ExactOhms value);

/**
 * A reading in one line, "SMD 01C (EIA-96): 10 kΩ ±1 %"; a tolerance the marking leaves
 * unsaid is called the usual one.
 */
std::string markingLine(const Marking &marking, const MarkingReading &reading, Language language,
                        std::string_view decimalSeparator);

/**
 * The lines that head the details of the bands a marking set: each reading in one line,
 * those after the first as less likely.
 */
std::vector<std::string> markingSummary(const Marking &marking, Language language,
                                        std::string_view decimalSeparator);

/**
 * Everything a marking tells: for each reading its line, the series that hold the value, what a
 * bar means, and the colours of the leaded part.
 */
std::vector<std::string> markingLines(const Marking &marking, Language language,
                                      std::string_view decimalSeparator);

/**
 * The window's line for a marking whose likely reading no bands show: "SMD 02Z (EIA-96):
 * 0.102 Ω ±1 %; leaded part: none; bands step no finer than 0.01 Ω".
 */
std::string markingWithoutBands(const Marking &marking, Language language,
                                std::string_view decimalSeparator);

/** Why a marking is refused, without the code: "EIA-96 codes run from 01 to 96". */
std::string markingErrorText(const Marking &marking, Language language);

/**
 * What was typed as a message may show it: control characters and bytes that are no UTF-8
 * as U+FFFD, cut to 24 characters.
 */
std::string markingEcho(std::string_view typed);

/** The window's line for a refusal: "97A: EIA-96 codes run from 01 to 96". */
std::string markingMessage(const Marking &marking, std::string_view typed, Language language);

} // namespace tavrel
