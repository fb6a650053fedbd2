// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt application calls setlocale(LC_ALL, "") at start, after which printf writes a comma as
// decimal point under German. The model's texts must not change with it.

#include "model_test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace tavrel::test {
namespace {

// Renders a large set of states to text twice, under the C locale and under a German one, and
// expects identical strings. allTexts uses whatever locale is in force when it is called, so each
// setlocale has to come before its call. It builds the states in the same order each time, which
// lets the test compare the two lists index by index.
std::vector<std::string> allTexts()
{
    std::vector<BandState> states;
    forEachSelection([&](const Selection &s) {
        // The states of one mode are enough, since every state is evaluated in all four modes
        // below.
        if (s.mode == SixBands)
            states.push_back(s.state);
    });
    // A few the table cannot make, which take the general path.
    for (long double m : { 0.5L, 2.2L, 123456.789L, 4.7e-3L, 1e15L }) {
        BandState state;
        state.Digit1 = 4;
        state.Digit2 = 7;
        state.Multiplier = m;
        states.push_back(state);
    }

    std::vector<std::string> texts;
    for (const BandState &state : states) {
        for (int mode = 0; mode < 4; ++mode) {
            const ResultTexts r = EvaluateResult(state, mode, ".", ",");
            // Joins all fields into one string; the bars keep a character that moves between
            // fields visible.
            texts.push_back(r.Annotation1 + '|' + r.Annotation2 + '|' + r.Annotation3 + '|' +
                            r.Annotation4 + '|' + r.Annotation5 + '|' + r.Annotation6 + '|' +
                            r.ValueText + '|' + r.PrefixText + '|' + r.ToleranceShown + '|' +
                            r.TempCoShown + '|' + (r.PrefixShown ? "1" : "0"));
        }
    }
    return texts;
}

TEST(EvaluateResultLocale, TextsDoNotFollowTheProcessLocale)
{
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const std::vector<std::string> underC = allTexts();

    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "locale de_DE.UTF-8 missing: scripts/setup-deps.sh generates it";
    // Proves that printf really writes the comma now; otherwise both runs would match trivially.
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 4.7);
    ASSERT_STREQ(probe, "4,7") << "the German locale is not in force, so this proves nothing";

    const std::vector<std::string> underGerman = allTexts();
    // Restored before the ASSERT below can leave the test, so that later tests do not run under
    // German.
    std::setlocale(LC_ALL, "C");

    ASSERT_EQ(underGerman.size(), underC.size());
    size_t differing = 0;
    for (size_t i = 0; i < underC.size(); ++i) {
        // Every difference is counted, but only the first ten are printed.
        if (underGerman[i] != underC[i] && ++differing <= 10)
            ADD_FAILURE() << "C: " << underC[i] << "\nde_DE: " << underGerman[i];
    }
    EXPECT_EQ(differing, 0u);
}

} // namespace
} // namespace tavrel::test
