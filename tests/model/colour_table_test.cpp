// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/colour_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrel {

// Checks four things about the colour table: which swatches each row offers, the exact value of
// the fractional multipliers, the state before anything is picked, and what applySwatch writes.
// The tests compare whole BandState values or whole colour lists, so a change in a field nobody
// asked about also shows up. PrintTo makes such failures readable; gtest finds it by
// argument-dependent lookup, so it has to stay in the namespace of BandState, outside the unnamed
// one.
void PrintTo(const BandState &s, std::ostream *os)
{
    *os << s.Digit1 << ' ' << s.Digit2 << ' ' << s.Digit3 << " x " << s.Multiplier << " \""
        << s.ToleranceText << "\" \"" << s.TempCoText << '"';
}

namespace {

using enum Colour;

struct RowCase
{
    Row row;
    std::vector<Colour> offered; // in swatch order
};

TEST(ColourTable, EachRowOffersItsColoursInOrder)
{
    const std::vector<Colour> digits { Black, Brown, Red,    Orange, Yellow,
                                       Green, Blue,  Violet, Grey,   White };
    // The multiplier row is the ten digit colours followed by the two metallic ones.
    std::vector<Colour> multipliers = digits;
    multipliers.insert(multipliers.end(), { Silver, Gold });
    const RowCase rows[] = {
        { Row::Digit1, digits },
        { Row::Digit2, digits },
        { Row::Digit3, digits },
        { Row::Multiplier, multipliers },
        { Row::Tolerance, { Brown, Red, Orange, Green, Blue, Violet, Silver, Gold } },
        { Row::TempCo, { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey } },
    };
    for (const RowCase &r : rows) {
        SCOPED_TRACE(static_cast<int>(r.row));
        std::vector<Colour> offered;
        // Walking Palette in its own order means the comparison checks the order of the swatches
        // as well as their membership.
        for (const ColourInfo &c : Palette) {
            if (offers(r.row, c.colour))
                offered.push_back(c.colour);
        }
        EXPECT_EQ(offered, r.offered);
    }
}

TEST(ColourTable, SilverAndGoldAreTheExtendedValuesNearestTheirPowers)
{
    // Runtime division is correctly rounded in extended precision; a double constant is not.
    volatile long double ten = 10.0L;
    // ten is volatile so the compiler cannot fold the division into a constant.
    EXPECT_EQ(info(Gold).multiplier, 1.0L / ten);
    EXPECT_EQ(info(Silver).multiplier, 1.0L / (ten * ten));
    // Catches a table entry written as a double and widened. This needs a long double wider than
    // double; otherwise the two sides are equal.
    EXPECT_NE(info(Gold).multiplier, static_cast<long double>(0.1));
    EXPECT_NE(info(Silver).multiplier, static_cast<long double>(0.01));
}

TEST(ColourTable, StartStateIsTheBlackBandsDrawn)
{
    const BandState start;
    EXPECT_EQ(start.Digit1, 0);
    EXPECT_EQ(start.Digit2, 0);
    EXPECT_EQ(start.Digit3, 0);
    EXPECT_EQ(start.Multiplier, 1.0L);
    EXPECT_EQ(start.ToleranceText, "");
    EXPECT_EQ(start.TempCoText, "");
}

TEST(ColourTable, SwatchesStoreTheirMeaningInTheirRowOnly)
{
    BandState s;
    applySwatch(s, Row::Digit1, Yellow);
    applySwatch(s, Row::Digit2, Violet);
    applySwatch(s, Row::Digit3, Grey);
    applySwatch(s, Row::Multiplier, Orange);
    // Orange is stored twice with different meanings: 1000 as multiplier, "0.05" as tolerance.
    applySwatch(s, Row::Tolerance, Orange);
    applySwatch(s, Row::TempCo, Black);
    EXPECT_EQ(s.Digit1, 4);
    EXPECT_EQ(s.Digit2, 7);
    EXPECT_EQ(s.Digit3, 8);
    EXPECT_EQ(s.Multiplier, 1000.0L);
    EXPECT_EQ(s.ToleranceText, "0.05");
    EXPECT_EQ(s.TempCoText, "250");

    // Colours a row has no swatch for cannot store anything there.
    const BandState before = s;
    applySwatch(s, Row::Digit1, Gold);
    applySwatch(s, Row::Digit3, Silver);
    applySwatch(s, Row::Tolerance, Black);
    applySwatch(s, Row::Tolerance, White);
    applySwatch(s, Row::TempCo, White);
    applySwatch(s, Row::TempCo, Silver);
    EXPECT_EQ(s, before);
}

} // namespace
} // namespace tavrel
