// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/misreading.h"

#include "model/band_names.h"
#include "model/bands.h"
#include "model/colour_table.h"
#include "model/decimal_text.h"
#include "model/e_series.h"

#include <algorithm>
#include <array>
#include <span>

namespace tavrel {
namespace {

// Complete bands: a reading needs a colour on every band.
std::optional<Bands> completeBands(const BandState &state, BandCountMode mode)
{
    // Callers dereference each band's colour without a test, so bands with a gap have to be turned
    // away here, before valueOf or reversed sees them.
    Bands b = bandsOf(state, mode);
    if (!b.complete())
        return std::nullopt;
    return b;
}

// What Bands read: value, tolerance and whether that value is in the tolerance's series.
struct Value
{
    ExactOhms ohms;
    std::string_view tolerance;
    // Also false when the tolerance belongs to no series, since there is then nothing to look the
    // value up in.
    bool inSeries = false;
};

// What a colour means to valueOf, worked out once instead of for every band of every look-alike.
struct ColourFacts
{
    // 0 also stands for a colour without an exact multiplier, which valueOf cannot tell from times
    // 1; whether a colour may stand on a band has to be settled beforehand.
    int32_t exponent; // as a multiplier
    std::optional<ESeries> series; // as a tolerance
};

// The table is built on the first call and shared afterwards. It is indexed by the colour's enum
// value, not by its position in Palette.
const std::array<ColourFacts, ColourCount> &colourFacts()
{
    static const std::array<ColourFacts, ColourCount> facts = [] {
        std::array<ColourFacts, ColourCount> f {};
        for (const ColourInfo &c : Palette)
            f[static_cast<size_t>(c.colour)] = { exactMultiplierExponent(c.multiplier).value_or(0),
                                                 seriesForTolerance(c.toleranceText) };
        return f;
    }();
    return facts;
}

// Needs complete bands, as every colour is dereferenced. The digits build up the significand from
// the left and the multiplier gives the power of ten: yellow, violet, red goes 0, 4, 47 and takes
// exponent 2, so 47 × 10^2 = 4700 Ω. No floating point is involved, so values can be compared
// exactly.
Value valueOf(const Bands &b)
{
    const std::array<ColourFacts, ColourCount> &facts = colourFacts();
    Value v;
    int32_t n = 0;
    // The tolerance a band count implies; a tolerance band below replaces it.
    v.tolerance = info(b.mode).impliedTolerance;
    std::optional<Colour> toleranceBand;
    const std::span<const Row> rows = b.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const Colour colour = *b.colours[i];
        switch (rows[i]) {
        case Row::Digit1:
        case Row::Digit2:
        case Row::Digit3:
            n = 10 * n + info(colour).digit;
            break;
        case Row::Multiplier:
            v.ohms.exponent = facts[static_cast<size_t>(colour)].exponent;
            break;
        case Row::Tolerance:
            v.tolerance = info(colour).toleranceText;
            toleranceBand = colour;
            break;
        case Row::TempCo:
            break;
        }
    }
    v.ohms.significand = n;
    // A tolerance band's series comes from the table; only a tolerance implied by the band count,
    // which has no colour to index by, is looked up by its text.
    const std::optional<ESeries> series = toleranceBand
        ? facts[static_cast<size_t>(*toleranceBand)].series
        : seriesForTolerance(v.tolerance);
    v.inSeries = series && holds(*series, v.ohms);
    return v;
}

// The significand test exempts bands whose digits are all black: they read 0 Ω, where a black
// first band is expected and is no sign of a wrong end.
bool beginsWithBlack(const Bands &b, const Value &v)
{
    return b.colours[0] == Colour::Black && v.ohms.significand != 0;
}

// Leaves fromOtherEnd, swap and likelihood at their defaults; a caller whose reading is not the
// one entered sets them afterwards.
PartReading partReading(const Bands &b, const Value &v)
{
    PartReading p;
    p.bands = settingOf(b);
    p.value = v.ohms;
    p.tolerance = v.tolerance;
    p.range = toleranceRange(v.ohms, v.tolerance);
    return p;
}

// The largest number of pairs that a single colour takes part in. A pair counts for both of its
// colours because misreadings follows it in either direction. Being constexpr, it can size an
// array and follows any change to Confusions.
constexpr size_t mostLookAlikes()
{
    size_t most = 0;
    for (int c = 0; c < ColourCount; ++c) {
        size_t n = 0;
        for (const Confusion &pair : Confusions)
            n += pair.a == Colour(c) || pair.b == Colour(c);
        most = std::max(most, n);
    }
    return most;
}

// Every band, each of its look-alikes, from either end.
constexpr size_t MostCandidates = RowCount * mostLookAlikes() * 2;

// A misreading that passed the checks, kept with its value so that the range is worked out only
// for those finally returned.
struct Candidate
{
    Bands bands;
    Value value;
    bool fromOtherEnd = false;
    ColourSwap swap;
    int likelihood = 0;
};

} // namespace

std::string partReadingText(const PartReading &reading, Language language,
                            std::string_view decimalSeparator, bool withTolerance)
{
    const BandSetting &b = reading.bands;
    std::string text;
    const auto name = [&](Colour c) {
        text.append(text.empty() ? "" : " ").append(colourName(c, language));
    };
    name(b.digits[0]);
    name(b.digits[1]);
    // The comparisons with FiveBands and FourBands rely on the band count modes being declared in
    // rising order.
    if (b.bandCountMode >= FiveBands)
        name(b.digits[2]);
    name(b.multiplier);
    if (b.bandCountMode >= FourBands && b.tolerance)
        name(*b.tolerance);
    if (b.bandCountMode == SixBands && b.tempCo)
        name(*b.tempCo);
    text.append(": ");
    appendOhms(text, toDecimal(reading.value), decimalSeparator);
    // A zero-ohm link has no tolerance, whatever its tolerance band says.
    if (reading.value.significand == 0)
        text.append(", ").append(texts(language).whichPart.zeroOhm);
    else if (withTolerance)
        text.append(" \u00B1")
            .append(localTolerance(reading.tolerance, decimalSeparator))
            .append(" %");
    return text;
}

// Either one cause is named or both, joined by a semicolon; "as entered" appears only when neither
// applies.
std::string readingNote(const PartReading &reading, Language language)
{
    const WhichPartTexts &words = texts(language).whichPart;
    const ColourTexts &subject = texts(language).reading.colourSubject;
    std::string note = " (";
    if (!reading.fromOtherEnd && !reading.swap)
        note.append(words.asEntered);
    if (reading.fromOtherEnd)
        note.append(words.fromOtherEnd);
    if (reading.fromOtherEnd && reading.swap)
        note.append("; ");
    if (reading.swap)
        note.append(subject[reading.swap->seen])
            .append(words.mayBe)
            .append(subject[reading.swap->truly])
            .append(words.mayBeEnd);
    return note.append(")");
}

std::optional<PartReading> currentReading(const BandState &state, BandCountMode mode)
{
    const std::optional<Bands> b = completeBands(state, mode);
    if (!b)
        return std::nullopt;
    return partReading(*b, valueOf(*b));
}

// Nothing when the bands are incomplete or cannot be read in reverse. A reading that begins with
// black is still returned; startsWithBlack lets a caller drop it.
std::optional<PartReading> otherEndReading(const BandState &state, BandCountMode mode)
{
    const std::optional<Bands> b = completeBands(state, mode);
    const std::optional<Bands> r = b ? reversed(*b).bands : std::nullopt;
    if (!r)
        return std::nullopt;
    PartReading p = partReading(*r, valueOf(*r));
    p.fromOtherEnd = true;
    return p;
}

// The rule of beginsWithBlack, for a finished reading.
bool startsWithBlack(const PartReading &reading)
{
    return reading.bands.digits[0] == Colour::Black && reading.value.significand != 0;
}

bool isZeroOhmLink(const BandState &state, BandCountMode mode)
{
    const std::optional<ExactOhms> value = exactResistance(state, mode);
    return value && value->significand == 0;
}

// Tries one wrong colour at a time, from both ends: each band is replaced by each of its
// look-alikes and the result is kept if it is a plausible part that differs from the entered one.
// Then the finds are ranked, stripped of duplicates and cut to limit.
std::vector<PartReading> misreadings(const BandState &state, BandCountMode mode, size_t limit)
{
    std::vector<PartReading> out;
    const std::optional<Bands> entered = completeBands(state, mode);
    if (!entered || limit == 0)
        return out;
    const Value enteredValue = valueOf(*entered);
    const std::span<const Row> rows = entered->rows();
    const size_t n = rows.size();
    const bool otherEndReadable = reversed(*entered).bands.has_value();

    std::array<Candidate, MostCandidates> found;
    size_t count = 0;
    for (const bool fromOtherEnd : { false, true }) {
        for (size_t band = 0; band < n; ++band) {
            const Colour seen = *entered->colours[band];
            // In the reading's roles, the band read from the other end takes the mirrored place.
            const size_t place = fromOtherEnd ? n - 1 - band : band;
            // A coefficient alone changes neither value nor tolerance, unless it is what keeps
            // the other end from being read: white is no coefficient, grey is.
            if (rows[place] == Row::TempCo && (!fromOtherEnd || otherEndReadable))
                continue;
            for (const Confusion &c : Confusions) {
                if (c.a != seen && c.b != seen)
                    continue;
                const Colour truly = c.a == seen ? c.b : c.a;
                // The colour is changed in the order entered and the bands are reversed only
                // afterwards, so swap.band stays an index into the bands as the user sees them,
                // whichever end is read.
                Bands physical = *entered;
                physical.colours[band] = truly;
                const std::optional<Bands> reading =
                    fromOtherEnd ? reversed(physical).bands : std::optional<Bands>(physical);
                if (!reading || !offers(rows[place], truly))
                    continue;
                const Value value = valueOf(*reading);
                // Dropped are values outside their tolerance's series, readings that begin with
                // black, and those that tell the user nothing new: the entered bands again, or the
                // same value and tolerance.
                if (!value.inSeries || beginsWithBlack(*reading, value) || *reading == *entered ||
                    (value.ohms == enteredValue.ohms && value.tolerance == enteredValue.tolerance))
                    continue;
                // Reading from the wrong end is a second mistake: half as likely.
                found[count++] = { *reading,
                                   value,
                                   fromOtherEnd,
                                   { int(band), seen, truly },
                                   fromOtherEnd ? c.weight : 2 * c.weight };
            }
        }
    }

    // Stable, so equal likelihoods keep the order of the search: the entered end first, then band
    // by band. Sorting has to precede the removal of duplicates, which keeps the first of equal
    // bands and thereby the likeliest explanation.
    std::stable_sort(
        found.begin(), found.begin() + std::ptrdiff_t(count),
        [](const Candidate &x, const Candidate &y) { return x.likelihood > y.likelihood; });
    for (size_t i = 0; i < count && out.size() < limit; ++i) {
        const Candidate &c = found[i];
        // A swap read from the entered end and another read from the other end can arrive at the
        // same bands. Duplicates do not count towards limit.
        const bool listed =
            std::any_of(found.begin(), found.begin() + std::ptrdiff_t(i),
                        [&](const Candidate &earlier) { return earlier.bands == c.bands; });
        if (listed)
            continue;
        PartReading p = partReading(c.bands, c.value);
        p.fromOtherEnd = c.fromOtherEnd;
        p.swap = c.swap;
        p.likelihood = c.likelihood;
        out.push_back(p);
    }
    return out;
}

// The tests run from strongest to weakest and the first that separates the ends decides. A black
// first band therefore outweighs the series: an end that begins with black loses even if its value
// is a standard one.
EndJudgement judgeEnds(const BandState &state, BandCountMode mode)
{
    const std::optional<Bands> entered = completeBands(state, mode);
    if (!entered)
        return {};
    const std::optional<Bands> other = reversed(*entered).bands;
    if (!other)
        return { LikelyEnd::AsEntered, EndReason::OtherEndNotReadable };
    // Bands that mirror themselves give the same reading from both ends, so there is nothing to
    // decide; this differs from Undecidable, where two different readings are equally plausible.
    if (*other == *entered)
        return { LikelyEnd::Either, EndReason::None };
    const Value a = valueOf(*entered), b = valueOf(*other);
    const bool blackA = beginsWithBlack(*entered, a), blackB = beginsWithBlack(*other, b);
    // If both ends begin with black, this says nothing and the series decides.
    if (blackA != blackB)
        return { blackA ? LikelyEnd::OtherEnd : LikelyEnd::AsEntered, EndReason::BlackFirstBand };
    if (a.inSeries && b.inSeries)
        return { LikelyEnd::Undecidable, EndReason::None };
    if (a.inSeries != b.inSeries)
        return { a.inSeries ? LikelyEnd::AsEntered : LikelyEnd::OtherEnd, EndReason::SeriesValue };
    // Neither value is in its series, so no end is favoured and the default judgement is returned,
    // as for incomplete bands.
    return {};
}

bool endUndecidable(const BandState &state, BandCountMode mode)
{
    return judgeEnds(state, mode).likely == LikelyEnd::Undecidable;
}

} // namespace tavrel
