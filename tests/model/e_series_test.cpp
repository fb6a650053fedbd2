// SPDX-License-Identifier: GPL-3.0-or-later
// The series tables are checked by how IEC 60063 builds them, not against a copy of
// themselves: each series is a geometric sequence rounded to its digits, the coarser ones
// thinned out of the finer ones, with the few published values that break the rule.

#include "model_test_support.h"

#include "model/e_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

using enum Colour;

// Tests the preferred-number tables and the functions built on them: exact comparison of
// ExactOhms, membership, the series a tolerance calls for, the nearest neighbours, and the
// resistance read from the bands. An ExactOhms is a significand and a power of ten, so { 47, 2 }
// is 4700, and equal values may be written differently. The list runs from coarse to fine, and the
// first table test relies on that order, because it doubles the expected size at each step.
constexpr std::array<ESeries, ESeriesCount> AllSeries {
    ESeries::E3, ESeries::E6, ESeries::E12, ESeries::E24, ESeries::E48, ESeries::E96, ESeries::E192,
};

// Takes the positions 0, n, 2n and so on, so the first value is kept. n must be at least 1, or the
// loop never advances.
std::vector<uint16_t> everyNth(ESeries series, size_t n)
{
    std::vector<uint16_t> out;
    const auto values = seriesValues(series);
    for (size_t i = 0; i < values.size(); i += n)
        out.push_back(values[i]);
    return out;
}

std::vector<uint16_t> all(ESeries series)
{
    return everyNth(series, 1);
}

// round(first x 10^(i/size)) scaled to three digits, except where the published table differs.
void expectGeometric(ESeries series, int significantDigits, const std::set<uint16_t> &exceptions)
{
    const auto values = seriesValues(series);
    // A two-digit series is rounded at two digits and only then multiplied by 10, since the tables
    // store three digits throughout. For E24 at index 10, 10 x 10^(10/24) is 26.1, which rounds to
    // 26 and becomes 260, while the table has 270.
    const double scale = significantDigits == 2 ? 10.0 : 100.0;
    std::set<uint16_t> differing;
    for (size_t i = 0; i < values.size(); ++i) {
        // i / size is the position within one decade, so index 0 gives exactly the scale and the
        // end of the table stays below ten times that.
        const double exact = scale * std::pow(10.0, double(i) / double(values.size()));
        const auto rounded =
            static_cast<uint16_t>(std::lround(exact) * (significantDigits == 2 ? 10 : 1));
        // Collects the table's value, not the calculated one, so the exception lists name what the
        // table really holds.
        if (values[i] != rounded)
            differing.insert(values[i]);
    }
    // Comparing the sets works both ways: an unlisted deviation fails, and so does a listed
    // exception that follows the rule after all.
    EXPECT_EQ(differing, exceptions) << seriesName(series);
}

TEST(ESeriesTables, HaveThreeTimesAPowerOfTwoAscendingThreeDigitValues)
{
    // Expected count of the current series: 3, 6, 12, 24, 48, 96, 192. The same number also gives
    // the expected name.
    size_t size = 3;
    for (ESeries s : AllSeries) {
        const auto values = seriesValues(s);
        EXPECT_EQ(values.size(), size) << seriesName(s);
        EXPECT_EQ(seriesName(s), "E" + std::to_string(size));
        // is_sorted accepts equal neighbours, so it takes the adjacent_find below to make the
        // order strict.
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << seriesName(s);
        EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << seriesName(s);
        // With the ascending order checked above, a first value of 100 and a last one of at most
        // 999 keep the whole table within three digits.
        EXPECT_EQ(values.front(), 100) << seriesName(s);
        EXPECT_LE(values.back(), 999) << seriesName(s);
        size *= 2;
    }
}

TEST(ESeriesTables, FollowTheGeometricRuleExceptThePublishedValues)
{
    // E24 keeps the older two-digit values 2.7 to 4.7 and 8.2; E192 has 9.20 for 9.19.
    expectGeometric(ESeries::E24, 2, { 270, 300, 330, 360, 390, 430, 470, 820 });
    // Index 185 is the exception: 100 x 10^(185/192) is about 919.48 and rounds to 919, but the
    // table holds 920.
    expectGeometric(ESeries::E192, 3, { 920 });
}

TEST(ESeriesTables, CoarserSeriesAreThinnedOutOfFinerOnes)
{
    // There are two separate chains, E3 to E24 and E48 to E192. They are not compared with each
    // other because the first is rounded to two digits: 220 is in E24 but not in E192.
    EXPECT_EQ(all(ESeries::E3), everyNth(ESeries::E6, 2));
    EXPECT_EQ(all(ESeries::E6), everyNth(ESeries::E12, 2));
    EXPECT_EQ(all(ESeries::E12), everyNth(ESeries::E24, 2));
    EXPECT_EQ(all(ESeries::E48), everyNth(ESeries::E192, 4));
    EXPECT_EQ(all(ESeries::E96), everyNth(ESeries::E192, 2));
    // Two-digit series: every value ends in 0.
    for (uint16_t v : all(ESeries::E24))
        EXPECT_EQ(v % 10, 0) << v;
}

struct OrderCase
{
    // Becomes the last part of the gtest test name, so it has to be unique within the suite and
    // made of letters and digits.
    std::string name;
    ExactOhms a, b;
    std::strong_ordering expected;
};

// Without this gtest would fall back on a dump of the struct's bytes as the parameter's
// description.
void PrintTo(const OrderCase &c, std::ostream *os)
{
    *os << c.name;
}

class ExactOhmsOrder : public testing::TestWithParam<OrderCase>
{
};

TEST_P(ExactOhmsOrder, ComparesByValue)
{
    const OrderCase &c = GetParam();
    EXPECT_EQ(c.a <=> c.b, c.expected);
    // 0 <=> expected turns less into greater and back and leaves equal alone, so each row also
    // tests the swapped operands.
    EXPECT_EQ(c.b <=> c.a, 0 <=> c.expected);
    // Equality must agree with the ordering, or { 47, 2 } and { 470, 1 } could compare as
    // equivalent and still be unequal.
    EXPECT_EQ(c.a == c.b, c.expected == 0);
}

// The rows aim at shortcuts that fail. The count of digits alone does not decide, as 5 is more
// than 4.999. The last two rows use the ends of the 32-bit range: INT32_MIN has no positive
// counterpart in 32 bits, and the difference of the two exponents does not fit there either.
INSTANTIATE_TEST_SUITE_P(
    Model, ExactOhmsOrder,
    testing::Values(
        OrderCase { "TrailingZeros", { 47, 2 }, { 470, 1 }, std::strong_ordering::equal },
        OrderCase { "ZeroWithAnyExponent", { 0, 5 }, { 0, -3 }, std::strong_ordering::equal },
        OrderCase { "SameDigitsOtherDecade", { 47, 0 }, { 47, 1 }, std::strong_ordering::less },
        OrderCase { "FewerDigitsLarger", { 5, 0 }, { 4999, -3 }, std::strong_ordering::greater },
        OrderCase { "LongDigits", { 999999999, 0 }, { 1, 9 }, std::strong_ordering::less },
        OrderCase { "NegativeBelowZero", { -1, 9 }, { 0, 0 }, std::strong_ordering::less },
        OrderCase { "NegativesReversed", { -47, 0 }, { -5, 0 }, std::strong_ordering::less },
        OrderCase {
            "SmallestSignificand", { INT32_MIN, 0 }, { INT32_MAX, 0 }, std::strong_ordering::less },
        OrderCase {
            "FarExponents", { 1, INT32_MIN }, { 1, INT32_MAX }, std::strong_ordering::less }),
    [](const auto &row) { return row.param.name; });

struct MembershipCase
{
    std::string name;
    ExactOhms value;
    // Names of all the series that hold the value; an empty set means that none does.
    std::set<std::string_view> series;
};

void PrintTo(const MembershipCase &c, std::ostream *os)
{
    *os << c.name;
}

class Membership : public testing::TestWithParam<MembershipCase>
{
};

TEST_P(Membership, HeldByExactlyTheseSeries)
{
    const MembershipCase &c = GetParam();
    // Gathers every series that claims the value, so one comparison finds both a missing series
    // and one too many.
    std::set<std::string_view> holding;
    for (ESeries s : AllSeries) {
        if (holds(s, c.value))
            holding.insert(seriesName(s));
    }
    EXPECT_EQ(holding, c.series);
}

// Membership ignores the decade: 47 counts as 470 x 10^-1, and 4700000 x 10^-3 is 4700 and counts
// as 470 as well. A value that needs a fourth digit, like 4701, belongs nowhere, and neither do
// zero and negative values.
INSTANTIATE_TEST_SUITE_P(
    Model, Membership,
    testing::Values(
        MembershipCase {
            "OneHundred", { 100, 0 }, { "E3", "E6", "E12", "E24", "E48", "E96", "E192" } },
        MembershipCase {
            "OneOhmAsHundred", { 1, 0 }, { "E3", "E6", "E12", "E24", "E48", "E96", "E192" } },
        MembershipCase {
            "FortySevenAsFourSeventy", { 47, 0 }, { "E3", "E6", "E12", "E24", "E192" } },
        MembershipCase {
            "FourPointSevenKilohm", { 4700000, -3 }, { "E3", "E6", "E12", "E24", "E192" } },
        MembershipCase { "OddPlaceOfE192", { 101, 0 }, { "E192" } },
        MembershipCase { "E96NotE48", { 102, 3 }, { "E96", "E192" } },
        MembershipCase { "E48", { 105, -2 }, { "E48", "E96", "E192" } },
        MembershipCase { "ExceptionOfE192", { 920, 0 }, { "E192" } },
        MembershipCase { "FormulaValueInsteadOfException", { 919, 0 }, {} },
        MembershipCase { "TopOfDecade", { 988, 0 }, { "E192" } },
        MembershipCase { "NineNineNine", { 999, 0 }, {} },
        MembershipCase { "TwoTwenty", { 22, 1 }, { "E3", "E6", "E12", "E24" } },
        MembershipCase { "FourThousandFourHundred", { 44, 2 }, {} },
        MembershipCase { "FourSignificantDigits", { 4701, 0 }, {} },
        MembershipCase { "Zero", { 0, 0 }, {} }, MembershipCase { "Negative", { -47, 0 }, {} }),
    [](const auto &row) { return row.param.name; });

TEST(SeriesForTolerance, MapsTheTableTolerancesAndNothingElse)
{
    // The text is matched by its number, so "20.0" and "0.50" work like "20" and "0.5". Anything
    // but plain digits with one point is refused, including a trailing space, a sign and an
    // exponent, and so is a number that is not a listed tolerance.
    const std::vector<std::pair<std::string_view, std::optional<ESeries>>> cases {
        { "20", ESeries::E6 },     { "10", ESeries::E12 },    { "5", ESeries::E24 },
        { "2", ESeries::E48 },     { "1", ESeries::E96 },     { "0.5", ESeries::E192 },
        { "0.25", ESeries::E192 }, { "0.1", ESeries::E192 },  { "0.05", ESeries::E192 },
        { "20.0", ESeries::E6 },   { "0.50", ESeries::E192 }, { "", std::nullopt },
        { "0", std::nullopt },     { "0.6", std::nullopt },   { "3", std::nullopt },
        { "15", std::nullopt },    { "5 ", std::nullopt },    { "-5", std::nullopt },
        { "1e1", std::nullopt },   { "0..5", std::nullopt },  { ".", std::nullopt },
    };
    for (const auto &[text, series] : cases)
        EXPECT_EQ(seriesForTolerance(text), series) << '"' << text << '"';
    // Every tolerance the table offers calls for a series.
    for (const ColourInfo &c : Palette) {
        // Ties the two tables together: a tolerance added to the palette without a series fails
        // here.
        if (offers(Row::Tolerance, c.colour)) {
            EXPECT_TRUE(seriesForTolerance(c.toleranceText)) << c.name;
        }
    }
}

struct NearestCase
{
    std::string name;
    ESeries series;
    ExactOhms value;
    // nullopt where no neighbour exists, as for zero and negative values.
    std::optional<ExactOhms> below, above;
};

void PrintTo(const NearestCase &c, std::ostream *os)
{
    *os << c.name;
}

class Nearest : public testing::TestWithParam<NearestCase>
{
};

// Checks the form of a neighbour beyond its value. The ASSERT leaves this function before an empty
// optional is dereferenced.
void expectSeriesValue(const std::optional<ExactOhms> &v, ESeries series)
{
    ASSERT_TRUE(v);
    // Results carry three-digit significands. A row may still expect { 1, 3 }, because 100 x 10^1
    // compares equal to it.
    EXPECT_GE(v->significand, 100);
    EXPECT_LE(v->significand, 999);
    EXPECT_TRUE(holds(series, *v));
}

TEST_P(Nearest, GivesTheNeighboursStrictlyBelowAndAbove)
{
    const NearestCase &c = GetParam();
    const std::optional<ExactOhms> below = nearestBelow(c.series, c.value);
    const std::optional<ExactOhms> above = nearestAbove(c.series, c.value);
    // Compares by value, or as two empty optionals when no neighbour is expected.
    EXPECT_EQ(below, c.below);
    EXPECT_EQ(above, c.above);
    if (c.below) {
        expectSeriesValue(below, c.series);
        // Strictly below: a value that is itself in the series must not be returned as its own
        // neighbour.
        EXPECT_LT(*below, c.value);
    }
    if (c.above) {
        expectSeriesValue(above, c.series);
        EXPECT_GT(*above, c.value);
    }
}

// Past the last value of a decade the upper neighbour is the first of the next: 999 in E24 gives
// 910 and 1000. Below the first value it is the other way round: 99.99 in E3 gives 47 and 100. The
// fraction rows show that digits after the third count: if 100.1 were cut to 100, the value 100
// would be skipped as the number itself instead of being the lower neighbour.
INSTANTIATE_TEST_SUITE_P(
    Model, Nearest,
    testing::Values(
        NearestCase {
            "NotInE24", ESeries::E24, { 44, 2 }, ExactOhms { 43, 2 }, ExactOhms { 47, 2 } },
        NearestCase { "InSeriesSkipsItself",
                      ESeries::E6,
                      { 47, 0 },
                      ExactOhms { 33, 0 },
                      ExactOhms { 68, 0 } },
        NearestCase {
            "BottomOfDecade", ESeries::E24, { 100, 0 }, ExactOhms { 91, 0 }, ExactOhms { 110, 0 } },
        NearestCase {
            "TopOfDecade", ESeries::E24, { 910, 0 }, ExactOhms { 820, 0 }, ExactOhms { 1, 3 } },
        NearestCase {
            "AboveLastValue", ESeries::E24, { 999, 0 }, ExactOhms { 910, 0 }, ExactOhms { 1, 3 } },
        NearestCase { "FractionAboveLastValue",
                      ESeries::E192,
                      { 9881, -1 },
                      ExactOhms { 988, 0 },
                      ExactOhms { 1, 3 } },
        NearestCase { "FractionAboveFirstValue",
                      ESeries::E192,
                      { 1001, -1 },
                      ExactOhms { 100, 0 },
                      ExactOhms { 101, 0 } },
        NearestCase { "FractionBelowFirstValue",
                      ESeries::E3,
                      { 9999, -2 },
                      ExactOhms { 47, 0 },
                      ExactOhms { 100, 0 } },
        NearestCase { "BetweenDecadesSmall",
                      ESeries::E3,
                      { 1, -2 },
                      ExactOhms { 47, -4 },
                      ExactOhms { 22, -3 } },
        NearestCase {
            "Gigohms", ESeries::E96, { 999, 9 }, ExactOhms { 976, 9 }, ExactOhms { 1, 12 } },
        NearestCase { "Zero", ESeries::E12, { 0, 0 }, std::nullopt, std::nullopt },
        NearestCase { "Negative", ESeries::E12, { -47, 0 }, std::nullopt, std::nullopt }),
    [](const auto &row) { return row.param.name; });

TEST(ResistanceOf, ReadsTheBandsOfTheMode)
{
    // Inside this test the name hides the colour table's enum Row.
    struct Row
    {
        std::string_view name;
        BandCountMode mode;
        BandState state;
        std::optional<ExactOhms> expected;
    };
    // Three states that swatches cannot make: a multiplier that is no power of ten, a digit of 10,
    // and a multiplier of zero.
    BandState offTable = stateFromBands(FourBands, { Yellow, Violet });
    offTable.Multiplier = 2.2L;
    BandState badDigit;
    badDigit.Digit2 = 10;
    BandState zeroMultiplier = stateFromBands(FourBands, { Yellow, Violet });
    zeroMultiplier.Multiplier = 0.0L;
    // The mode decides which bands count, whatever the state stores. Brown, black, grey, gold read
    // as four bands is 10 x 0.1 = 1, where counting grey would give 10.8. Index 7 is read as four
    // bands too, so brown, black, black, red gives 10 x 100, not 100 x 100.
    const std::vector<Row> rows {
        { "YellowVioletRedGold", FourBands,
          stateFromBands(FourBands, { Yellow, Violet, Red, Gold }), ExactOhms { 47, 2 } },
        { "BrownBlackBlackRedBrown", FiveBands,
          stateFromBands(FiveBands, { Brown, Black, Black, Red, Brown }), ExactOhms { 100, 2 } },
        { "ThreeBandsSilver", ThreeBands, stateFromBands(ThreeBands, { Red, Red, Silver }),
          ExactOhms { 22, -2 } },
        { "FourBandsIgnoreDigit3", FourBands,
          stateFromBands(SixBands, { Brown, Black, Grey, Gold }), ExactOhms { 1, 0 } },
        { "StartState", FourBands, BandState {}, ExactOhms { 0, 0 } },
        { "ModeOutsideTheSelector", bandCountFromIndex(7),
          stateFromBands(FiveBands, { Brown, Black, Black, Red }), ExactOhms { 10, 2 } },
        { "MultiplierZero", FourBands, zeroMultiplier, ExactOhms { 0, 0 } },
        { "MultiplierOffTheTable", FourBands, offTable, std::nullopt },
        { "DigitOffTheTable", FourBands, badDigit, std::nullopt },
    };
    for (const Row &r : rows) {
        // exactResistance reports an off-table state as nullopt, while a multiplier of zero is a
        // valid zero.
        EXPECT_EQ(exactResistance(r.state, r.mode), r.expected) << r.name;
        // resistanceOf has no way to report failure and gives a default ExactOhms instead.
        EXPECT_EQ(resistanceOf(r.state, r.mode), r.expected.value_or(ExactOhms {})) << r.name;
    }
}

} // namespace
} // namespace tavrel::test
