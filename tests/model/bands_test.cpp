// SPDX-License-Identifier: GPL-3.0-or-later
#include "model_test_support.h"

#include "model/bands.h"

#include <gtest/gtest.h>

#include <array>

namespace tavrel {
namespace {

// Every colour of every row of every band count: the bands a setting sets are the bands its
// state shows, and reading a part from its other end twice gives it back.
TEST(Bands, SettingStateAndReversalAgree)
{
    for (const BandCountInfo &count : BandCounts) {
        for (int c = 0; c < ColourCount; ++c) {
            const Colour colour = Colour(c);
            for (size_t place = 0; place < count.rows.size(); ++place) {
                const Row row = count.rows[place];
                if (!offers(row, colour))
                    continue;
                BandSetting setting;
                setting.bandCountMode = count.mode;
                setting.digits = { Colour::Brown, Colour::Red, Colour::Orange };
                setting.multiplier = Colour::Yellow;
                setting.tolerance = Colour::Gold;
                if (count.hasTempCo)
                    setting.tempCo = Colour::Brown;
                Bands bands = bandsOf(setting);
                bands.colours[place] = colour;
                setting = settingOf(bands);

                EXPECT_EQ(bandsOf(stateOf(setting), count.mode), bands)
                    << count.bands << " bands, " << info(colour).name << " at " << place;
                const Reversal once = reversed(bands);
                if (!once.bands)
                    continue;
                const Reversal twice = reversed(*once.bands);
                ASSERT_TRUE(twice.bands);
                EXPECT_EQ(*twice.bands, bands);
            }
        }
    }
}

// A band not chosen yet stays without colour, and the other end names it by its role as
// entered.
TEST(Bands, UnchosenBandIsTheMisfitFromTheOtherEnd)
{
    const BandState state =
        test::stateFromBands(FourBands, { Colour::Yellow, Colour::Violet, Colour::Red });
    const Bands bands = bandsOf(state, FourBands);
    EXPECT_FALSE(bands.complete());
    EXPECT_FALSE(bands.colours[3]);
    const Reversal r = reversed(bands);
    EXPECT_FALSE(r.bands);
    EXPECT_EQ(r.role, Row::Digit1);
    EXPECT_EQ(r.colour, std::nullopt);
    EXPECT_EQ(r.chosenRole, Row::Tolerance);
}

} // namespace
} // namespace tavrel
