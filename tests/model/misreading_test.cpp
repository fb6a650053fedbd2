// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_test_support.h"

#include "model/e_series.h"
#include "model/misreading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

using enum Colour;
using Colours = std::vector<Colour>;

// Checks which other parts a reading might be if one colour was mistaken for a similar one, and
// from which end the bands are better read. The large test builds the expected misreadings by
// brute force from the colours, using the small helpers at the top, and faultsOf compares them
// with what misreadings returns for a great many readings. Before it the table of confusable
// colours is checked, since the brute force relies on its weights. Tables of named cases then fix
// single results for misreadings and judgeEnds, and the last tests cover the reading from the
// other end and zero-ohm links.
Colours reversedColours(Colours c)
{
    std::reverse(c.begin(), c.end());
    return c;
}

// Holds each colour against the row at the same position, so a colour valid in one place can fail
// in another: gold can be a tolerance but not a first digit. The caller must pass at least as many
// colours as the mode has rows, as the index isn't checked.
bool readable(BandCountMode mode, const Colours &colours)
{
    const std::span<const Row> rows = info(mode).rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!offers(rows[i], colours[i]))
            return false;
    }
    return true;
}

// The tolerance selects the series and the resistance must then be in it. At 5 %, 4.7 kΩ passes
// and 4.4 kΩ does not.
bool seriesValue(BandCountMode mode, const BandState &state)
{
    const std::optional<ESeries> series = seriesForTolerance(toleranceOf(state, mode));
    // A tolerance without a series, or none chosen yet, ends here as false, before the empty
    // optional could be dereferenced.
    return series && holds(*series, resistanceOf(state, mode));
}

struct PairCase
{
    std::string name;
    Colour a, b;
};

class ConfusionPairs : public testing::TestWithParam<PairCase>
{
};

// A weight above zero means that the pair is in the table. The two orders must agree because
// callers ask with the colour seen first and the candidate second, whichever way round the table
// lists them.
TEST_P(ConfusionPairs, AreInTheTableEitherWayRound)
{
    const PairCase &c = GetParam();
    EXPECT_GT(confusionWeight(c.a, c.b), 0);
    EXPECT_EQ(confusionWeight(c.a, c.b), confusionWeight(c.b, c.a));
}

INSTANTIATE_TEST_SUITE_P(
    Model, ConfusionPairs,
    testing::Values(PairCase { "BrownRed", Brown, Red }, PairCase { "RedOrange", Red, Orange },
                    PairCase { "OrangeYellow", Orange, Yellow },
                    PairCase { "BlueViolet", Blue, Violet },
                    PairCase { "VioletGrey", Violet, Grey }, PairCase { "GreyWhite", Grey, White },
                    PairCase { "GoldYellow", Gold, Yellow }, PairCase { "GoldBrown", Gold, Brown },
                    PairCase { "SilverGrey", Silver, Grey }, PairCase { "RedGreen", Red, Green }),
    [](const auto &row) { return row.param.name; });

// A pair listed twice, even turned round, would leave two weights for one confusion.
TEST(ConfusionTable, NamesEachPairOnceAndNoColourWithItself)
{
    std::set<std::pair<Colour, Colour>> seen;
    for (const Confusion &c : Confusions) {
        EXPECT_NE(c.a, c.b);
        // Zero is how confusionWeight reports a pair that isn't listed, so an entry with that
        // weight would count as absent.
        EXPECT_GT(c.weight, 0);
        // minmax puts the two colours in a fixed order, so brown with red and red with brown
        // become the same key, and insert reports the second as already there.
        EXPECT_TRUE(seen.insert(std::minmax(c.a, c.b)).second)
            << info(c.a).name << '/' << info(c.b).name;
    }
}

// Everything wrong with the misreadings of one reading, or nothing.
std::string faultsOf(BandCountMode mode, const Colours &entered, size_t &listed)
{
    // Faults are gathered as text instead of asserted one by one, so a single failure shows all
    // that was found wrong with the reading. An empty text means none.
    std::ostringstream faults;
    const BandState state = stateFromBands(mode, entered);
    // Asked for twice, with the limit lifted and with the default one, to check that the short
    // list is simply the start of the long one.
    const std::vector<PartReading> all = misreadings(state, mode, AllMisreadings);
    const std::vector<PartReading> shown = misreadings(state, mode);
    // The sizes are compared first: if they disagree, the || skips std::equal, which could
    // otherwise run past the end of the long list.
    if (shown.size() != std::min(all.size(), MisreadingsShown) ||
        !std::equal(shown.begin(), shown.end(), all.begin(),
                    [](const PartReading &x, const PartReading &y) { return x.bands == y.bands; }))
        faults << "the shown ones are not the first of all; ";
    // A running total in the caller's variable, added to on each call and never reset here.
    listed += shown.size();

    // Every reading one look-alike away, built here from the colours alone.
    std::set<Colours> expected;
    // The swap is made on the bands in the order they were entered and the result reversed
    // afterwards, because a colour is mistaken on the part itself, whichever end is then read
    // first.
    for (const bool fromOtherEnd : { false, true }) {
        for (size_t band = 0; band < entered.size(); ++band) {
            for (int c = 0; c < ColourCount; ++c) {
                if (confusionWeight(entered[band], Colour(c)) == 0)
                    continue;
                Colours physical = entered;
                physical[band] = Colour(c);
                const Colours reading = fromOtherEnd ? reversedColours(physical) : physical;
                // The row that the changed band takes in the new reading. Of five bands, the one
                // entered last, index 4, lands at 5 - 1 - 4 = 0 from the other end and becomes the
                // first digit.
                const size_t place = fromOtherEnd ? entered.size() - 1 - band : band;
                // A swap that falls on the coefficient is left out, as it changes neither value
                // nor tolerance. Readability is tested here too, so that no state is built from
                // colours their rows don't offer.
                if (info(mode).rows[place] == Row::TempCo || !readable(mode, reading))
                    continue;
                const BandState s = stateFromBands(mode, reading);
                // What remains must be a value of its series, must not start with black, and must
                // differ from the entered reading in value or tolerance; other colours for the
                // same value and tolerance are no new part.
                if (seriesValue(mode, s) && reading[0] != Black && reading != entered &&
                    !(resistanceOf(s, mode) == resistanceOf(state, mode) &&
                      toleranceOf(s, mode) == toleranceOf(state, mode)))
                    expected.insert(reading);
            }
        }
    }

    // A set, so the order of the list plays no part in the final comparison; the order is checked
    // through previous.
    std::set<Colours> found;
    // Starts at the largest value so that the first likelihood, whatever it is, can't count as out
    // of order.
    int previous = INT32_MAX;
    for (const PartReading &m : all) {
        const Colours colours = coloursOf(m.bands);
        const std::string name = namesOf(colours);
        if (!found.insert(colours).second)
            faults << name << " twice; ";
        if (!expected.count(colours))
            faults << name << " is no misreading; ";
        // The swap is dereferenced further down and the colours are indexed against the entered
        // ones, so an entry without a swap or with another number of bands is reported and left at
        // this point.
        if (m.bands.bandCountMode != mode || !m.swap) {
            faults << name << " has no swap or another band count; ";
            continue;
        }
        // Undoes the reversal, which brings the colours back to the order they were entered in.
        // Only then can they be compared band by band.
        const Colours physical = m.fromOtherEnd ? reversedColours(colours) : colours;
        size_t differing = 0;
        // Each comparison adds 0 or 1, so the sum is the number of bands that differ, and it must
        // be exactly one.
        for (size_t i = 0; i < physical.size(); ++i)
            differing += physical[i] != entered[i];
        // As an unsigned number a negative index becomes a huge one, so the single bound check
        // below covers both ends before the colours are indexed.
        const auto band = static_cast<size_t>(m.swap->band);
        if (differing != 1 || band >= entered.size() || entered[band] != m.swap->seen ||
            physical[band] != m.swap->truly)
            faults << name << " is not the one swap it names; ";
        // Value and tolerance are worked out again from the colours alone, so the fields stored in
        // the entry can't drift from its bands.
        const BandState s = stateFromBands(mode, colours);
        if (!(resistanceOf(s, mode) == m.value) || toleranceOf(s, mode) != m.tolerance ||
            !seriesValue(mode, s))
            faults << name << " reads another value or none of its series; ";
        const int weight = confusionWeight(m.swap->seen, m.swap->truly);
        // A misreading from the entered end counts double: a pair of weight 3 scores 6 there and 3
        // from the other end. Scores may stay equal or fall along the list but not rise.
        if (m.likelihood != (m.fromOtherEnd ? weight : 2 * weight) || m.likelihood > previous)
            faults << name << " out of order; ";
        previous = m.likelihood;
    }
    // Entries that don't belong were reported in the loop, so this is the check that notices the
    // ones left out.
    if (found != expected)
        faults << "misses " << expected.size() - found.size() << " misreadings; ";
    return faults.str();
}

// Every reading of 3, 4 and 5 bands, and every seventh of 6 bands with the coefficient
// following the other colours, as it takes part only when read from the other end.
TEST(Misreadings, AreOneLookAlikeAwayAndValuesOfTheirSeries)
{
    // Both counters run across all modes and are used at the end to show that the loops did real
    // work.
    size_t readings = 0, listed = 0;
    for (int m = ThreeBands; m <= SixBands; ++m) {
        const auto mode = static_cast<BandCountMode>(m);
        const std::span<const Row> rows = info(mode).rows;
        // For each row, the colours it offers in palette order; a reading takes one from each.
        std::vector<Colours> choices;
        for (Row row : rows) {
            Colours offered;
            for (const ColourInfo &c : Palette) {
                if (offers(row, c.colour))
                    offered.push_back(c.colour);
            }
            choices.push_back(offered);
        }
        size_t total = 1;
        // The comparison adds one in the six-band mode, which ends the product a row early: the
        // coefficient doesn't multiply the number of readings.
        for (size_t i = 0; i + (mode == SixBands) < rows.size(); ++i)
            total *= choices[i].size();
        const size_t step = mode == SixBands ? 7 : 1;
        for (size_t index = 0; index < total; index += step) {
            Colours colours;
            // The index is taken apart like a number with a different base in each row, the first
            // row changing fastest. With ten colours in each of the first two rows, index 23 takes
            // number 3 from the first and number 2 from the second.
            size_t rest = index;
            for (const Colours &offered : choices) {
                colours.push_back(offered[rest % offered.size()]);
                rest /= offered.size();
            }
            // With the last row left out of total, nothing of the index remains for it and the
            // loop has picked its first colour each time. The index itself chooses instead, so
            // that the coefficient varies along with the other bands.
            if (mode == SixBands)
                colours.back() = choices.back()[index % choices.back().size()];
            // Stops at the first reading with faults and names its mode and colours, instead of
            // repeating a common fault for thousands of them.
            ASSERT_EQ(faultsOf(mode, colours, listed), "")
                << "mode " << m << ": " << namesOf(colours);
            ++readings;
        }
    }
    // Guards against an empty sweep: had the rows offered no colours, the loops would pass without
    // testing anything. The next check wants more than one shown misreading for a reading on
    // average.
    EXPECT_GT(readings, 100000u);
    EXPECT_GT(listed, readings);
}

// Entered may hold fewer colours than the mode has bands, which stands for a reading that isn't
// finished.
struct MisreadCase
{
    std::string name;
    BandCountMode mode;
    Colours entered;
    std::vector<Colours> among; // listed within the first MisreadingsShown
    std::optional<size_t> count; // how many are shown, where it matters
};

void PrintTo(const MisreadCase &c, std::ostream *os)
{
    *os << c.name;
}

class MisreadCases : public testing::TestWithParam<MisreadCase>
{
};

// Uses the default limit, so a part has to be likely enough to be among those shown. Its place
// among them doesn't matter.
TEST_P(MisreadCases, ListTheLikelyParts)
{
    const MisreadCase &c = GetParam();
    std::vector<Colours> shown;
    for (const PartReading &m : misreadings(stateFromBands(c.mode, c.entered), c.mode))
        shown.push_back(coloursOf(m.bands));
    for (const Colours &expected : c.among) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end())
            << namesOf(expected);
    }
    // Without a count the list may hold further parts that the row says nothing about.
    if (c.count) {
        EXPECT_EQ(shown.size(), *c.count);
    }
}

// Yellow, yellow, red and gold read as 4.4 kΩ at 5 %, which is no standard value; with orange for
// the second yellow they give 4.3 kΩ, which is, and nothing else does. The row that expects
// MisreadingsShown has enough candidates to reach the limit. Where the tolerance isn't chosen no
// series can be found, so the list stays empty.
INSTANTIATE_TEST_SUITE_P(
    Model, MisreadCases,
    testing::Values(
        MisreadCase { "YellowYellowRedGoldIsYellowOrange",
                      FourBands,
                      { Yellow, Yellow, Red, Gold },
                      { { Yellow, Orange, Red, Gold } },
                      1 },
        MisreadCase {
            "MirrorTenKiloHasOneHundredTwentyFromTheOtherEndWithRedAsBrown",
            FiveBands,
            { Brown, Red, Black, Black, Brown },
            { { Brown, Brown, Black, Black, Brown }, { Brown, Orange, Black, Black, Brown } },
            std::nullopt },
        MisreadCase { "MirrorOneHundredTwentyOtherEndMisread",
                      FiveBands,
                      { Brown, Black, Black, Red, Brown },
                      { { Red, Black, Black, Red, Brown }, { Brown, Black, Black, Brown, Brown } },
                      MisreadingsShown },
        MisreadCase { "BlackFirstBandReadsAsBrown",
                      FourBands,
                      { Black, Brown, Red, Gold },
                      { { Brown, Brown, Red, Gold } },
                      std::nullopt },
        MisreadCase { "SixBandsKeepTheCoefficient",
                      SixBands,
                      { Yellow, Yellow, Black, Brown, Gold, Red },
                      { { Yellow, Orange, Black, Brown, Gold, Red } },
                      std::nullopt },
        MisreadCase { "ThreeBandsNinetyOneHasNoSixSeriesNeighbour",
                      ThreeBands,
                      { White, Brown, Black },
                      {},
                      0 },
        MisreadCase { "ToleranceNotChosen", FourBands, { Yellow, Yellow, Red }, {}, 0 }),
    [](const auto &row) { return row.param.name; });

// Both the verdict and its reason are given, as the same verdict can come about in different ways.
struct EndCase
{
    std::string name;
    BandCountMode mode;
    Colours entered;
    LikelyEnd likely;
    EndReason reason;
};

void PrintTo(const EndCase &c, std::ostream *os)
{
    *os << c.name;
}

class EndCases : public testing::TestWithParam<EndCase>
{
};

// endUndecidable has to agree with judgeEnds in both directions: true for Undecidable, and false
// for Either and Unknown as well as for a clear verdict.
TEST_P(EndCases, JudgeTheEnds)
{
    const EndCase &c = GetParam();
    const BandState state = stateFromBands(c.mode, c.entered);
    const EndJudgement j = judgeEnds(state, c.mode);
    EXPECT_EQ(j.likely, c.likely);
    EXPECT_EQ(j.reason, c.reason);
    EXPECT_EQ(endUndecidable(state, c.mode), c.likely == LikelyEnd::Undecidable);
}

// Brown, red, black, black, brown is 120 Ω at 1 %, not in that series, while the other end gives
// 10 kΩ, which is. With 1 kΩ and 110 Ω both ends are standard, so nothing decides; with 123 Ω and
// 10.3 kΩ neither is, and the result is Unknown. A palindrome such as red, black, red reads the
// same both ways and gives Either.
INSTANTIATE_TEST_SUITE_P(Model, EndCases,
                         testing::Values(EndCase { "TenKiloAsEntered",
                                                   FiveBands,
                                                   { Brown, Black, Black, Red, Brown },
                                                   LikelyEnd::AsEntered,
                                                   EndReason::SeriesValue },
                                         EndCase { "OneHundredTwentyIsTenKiloFromTheOtherEnd",
                                                   FiveBands,
                                                   { Brown, Red, Black, Black, Brown },
                                                   LikelyEnd::OtherEnd,
                                                   EndReason::SeriesValue },
                                         EndCase { "BothEndsStandardOneKiloOrOneHundredTen",
                                                   FiveBands,
                                                   { Brown, Black, Black, Brown, Brown },
                                                   LikelyEnd::Undecidable,
                                                   EndReason::None },
                                         EndCase { "NinetyOneNotOneGigaWithBlackFirst",
                                                   ThreeBands,
                                                   { White, Brown, Black },
                                                   LikelyEnd::AsEntered,
                                                   EndReason::BlackFirstBand },
                                         EndCase { "BlackFirstAsEnteredIsNeverLikely",
                                                   ThreeBands,
                                                   { Black, Brown, White },
                                                   LikelyEnd::OtherEnd,
                                                   EndReason::BlackFirstBand },
                                         EndCase { "ZeroOhmsIsNoBlackFirstBand",
                                                   ThreeBands,
                                                   { Black, Black, Brown },
                                                   LikelyEnd::OtherEnd,
                                                   EndReason::SeriesValue },
                                         EndCase { "GoldCannotBeADigit",
                                                   FourBands,
                                                   { Yellow, Violet, Red, Gold },
                                                   LikelyEnd::AsEntered,
                                                   EndReason::OtherEndNotReadable },
                                         EndCase { "SameBothWays",
                                                   ThreeBands,
                                                   { Red, Black, Red },
                                                   LikelyEnd::Either,
                                                   EndReason::None },
                                         EndCase { "NeitherEndStandard",
                                                   FiveBands,
                                                   { Brown, Red, Orange, Black, Brown },
                                                   LikelyEnd::Unknown,
                                                   EndReason::None },
                                         EndCase { "ToleranceNotChosen",
                                                   FourBands,
                                                   { Brown, Black, Red },
                                                   LikelyEnd::Unknown,
                                                   EndReason::None }),
                         [](const auto &row) { return row.param.name; });

// The colours entered read as 10 kΩ; reversed they are 1, 2, 0 with a multiplier of one, 120 Ω.
// One per cent of that is 1.2 Ω, so the range is 118.8 Ω to 121.2 Ω, written as 1188 and 1212
// tenths.
TEST(OtherEndReading, NamesItsColoursInItsOwnRoles)
{
    const BandState state = stateFromBands(FiveBands, { Brown, Black, Black, Red, Brown });
    const std::optional<PartReading> other = otherEndReading(state, FiveBands);
    // An ASSERT, as the checks below dereference the reading; the range further down is guarded in
    // the same way.
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->fromOtherEnd);
    EXPECT_EQ(coloursOf(other->bands), (Colours { Brown, Red, Black, Black, Brown }));
    EXPECT_EQ(other->value, (ExactOhms { 120, 0 }));
    EXPECT_EQ(other->tolerance, "1");
    ASSERT_TRUE(other->range);
    EXPECT_EQ(other->range->low, (Decimal { 1188, -1 }));
    EXPECT_EQ(other->range->high, (Decimal { 1212, -1 }));
}

// Zero digits make zero whatever the multiplier, so black, black, red is a link as well. Black,
// brown, black is 1 Ω and isn't one. The two predicates exclude each other here: a link doesn't
// count as starting with black although its first band is black, while the 1 Ω reading does.
TEST(ZeroOhmLink, IsEveryReadingOfZero)
{
    EXPECT_TRUE(isZeroOhmLink(stateFromBands(ThreeBands, { Black, Black, Black }), ThreeBands));
    EXPECT_TRUE(isZeroOhmLink(stateFromBands(FourBands, { Black, Black, Red, Gold }), FourBands));
    EXPECT_FALSE(isZeroOhmLink(stateFromBands(ThreeBands, { Black, Brown, Black }), ThreeBands));
    EXPECT_FALSE(startsWithBlack(
        *currentReading(stateFromBands(ThreeBands, { Black, Black, Black }), ThreeBands)));
    EXPECT_TRUE(startsWithBlack(
        *currentReading(stateFromBands(ThreeBands, { Black, Brown, Black }), ThreeBands)));
}

} // namespace
} // namespace tavrel::test
