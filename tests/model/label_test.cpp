// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/bands.h"
#include "model/label.h"
#include "model/label_sheet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace tavrel {
namespace {

// Checks label sheets and the labels printed on them: a sheet's text is read into a geometry, an
// index is turned into a place on a page, and a band setting becomes the words, value and codes of
// a label. The tables pick sheets by name through a lookup that reports a missing name as a test
// failure. Read sheets and refusals go through one comparison, which takes either as a variant.
// The locale test passes its environment to a lookup without captures through a static pointer, so
// that pointer must be set before the call.
SheetGeometry named(std::string_view name)
{
    for (const NamedSheet &s : NamedSheets) {
        if (s.name == name)
            return s.geometry;
    }
    // The failure is recorded without leaving the function, because the fatal kind returns void
    // and cannot be used where a geometry is returned. The caller goes on with the fallback below,
    // so further failures may follow this one.
    ADD_FAILURE() << name;
    return {};
}

// Sheets compared to the micrometre: lengths are decimals read into binary fractions.
testing::AssertionResult sameSheet(const std::variant<SheetGeometry, SheetError> &read,
                                   const std::variant<SheetGeometry, SheetError> &expected)
{
    // The kinds must match before anything is taken out: std::get further down would throw if one
    // side held a sheet and the other a refusal.
    if (read.index() != expected.index())
        return testing::AssertionFailure() << "got a " << (read.index() == 0 ? "sheet" : "refusal");
    if (const auto *error = std::get_if<SheetError>(&read)) {
        if (*error == std::get<SheetError>(expected))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "refused for " << int(*error);
    }
    const SheetGeometry &a = std::get<SheetGeometry>(read);
    const SheetGeometry &b = std::get<SheetGeometry>(expected);
    // Lengths are paired so that one loop can compare them; a length added to the geometry needs
    // its row here, or a difference in it would pass unnoticed.
    const double lengths[][2] = { { a.pageWidth, b.pageWidth },
                                  { a.pageHeight, b.pageHeight },
                                  { a.labelWidth, b.labelWidth },
                                  { a.labelHeight, b.labelHeight },
                                  { a.left, b.left },
                                  { a.top, b.top },
                                  { a.columnPitch, b.columnPitch },
                                  { a.rowPitch, b.rowPitch } };
    // Column and row counts are whole numbers and must match exactly; the lengths may differ by
    // less than 0.001. A NaN length fails this test too, since its comparison is false.
    bool same = a.columns == b.columns && a.rows == b.rows;
    for (const auto &l : lengths)
        same = same && std::abs(l[0] - l[1]) < 0.001;
    if (same)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << sheetText(a);
}

// Every sheet's grid lies on its page, labels do not overlap, and a sheet with margins has the
// same margin left and right as its maker gives it.
TEST(LabelSheet, NamedSheetsLieOnTheirPages)
{
    for (const NamedSheet &s : NamedSheets) {
        SCOPED_TRACE(std::string(s.name));
        const SheetGeometry &g = s.geometry;
        // The last label of the first page is the far corner of the grid. If it is still on page 0
        // and leaves the right margins, the labels before it fit as well.
        const LabelPlace last = placeOf(g, g.labelsPerPage() - 1);
        EXPECT_EQ(last.page, 0);
        // Distance from the right edge of the last label to the edge of the page. It must equal
        // the left margin, so a wrong pitch, width or column count shows up here.
        const double right = g.pageWidth - (last.x + g.labelWidth);
        const double bottom = g.pageHeight - (last.y + g.labelHeight);
        EXPECT_NEAR(right, g.left, 1e-9);
        EXPECT_NEAR(bottom, g.top, 1e-9);
        // A pitch equal to the label size is allowed: neighbouring labels then touch without
        // overlapping.
        EXPECT_GE(g.columnPitch, g.labelWidth);
        EXPECT_GE(g.rowPitch, g.labelHeight);
        // Round trip: the text written for a sheet must read back as that sheet, within the
        // tolerance that the comparison allows for decimals.
        EXPECT_TRUE(sameSheet(readSheet(sheetText(g)), g));
    }
}

// Indices count from zero, along a row first, then down, then on to the next page. On L7157 the
// columns are 66 apart and the rows 24.3, so index 32 is column 2 of row 10: 7 + 2 * 66 = 139 and
// 14.85 + 10 * 24.3 = 257.85. Index 33 starts page 1 at the first place again.
TEST(LabelSheet, PlacesRunRowByRowAndPageByPage)
{
    struct PlaceCase
    {
        std::string_view sheet;
        int index;
        LabelPlace place;
    };
    const PlaceCase cases[] = {
        { "L7157", 0, { 0, 7, 14.85 } },
        { "L7157", 2, { 0, 139, 14.85 } },
        { "L7157", 3, { 0, 7, 39.15 } },
        { "L7157", 32, { 0, 139, 257.85 } },
        { "L7157", 33, { 1, 7, 14.85 } },
        { "5160", 1, { 0, 4.7625 + 69.85, 12.7 } },
        { "5160", 29, { 0, 4.7625 + 2 * 69.85, 12.7 + 9 * 25.4 } },
        { "5160", 30, { 1, 4.7625, 12.7 } },
        { "roll62", 4, { 4, 0, 0 } },
    };
    for (const PlaceCase &c : cases) {
        SCOPED_TRACE(std::string(c.sheet) + " " + std::to_string(c.index));
        const LabelPlace p = placeOf(named(c.sheet), c.index);
        EXPECT_EQ(p.page, c.place.page);
        EXPECT_NEAR(p.x, c.place.x, 1e-9);
        EXPECT_NEAR(p.y, c.place.y, 1e-9);
    }
}

TEST(LabelSheet, ReadsNamesAndMeasures)
{
    using Result = std::variant<SheetGeometry, SheetError>;
    // Has no pitch of its own in the text, so the pitch falls back to the label size, 70 by 37.
    // Three columns fill the width of 210, and eight rows from 0.5 end at 296.5, inside 297.
    const SheetGeometry a4 { 210, 297, 3, 8, 70, 37, 0, 0.5, 70, 37 };
    const SheetGeometry gapped { 210, 297, 2, 7, 99.1, 38.1, 4.65, 15.15, 101.6, 38.1 };
    struct SheetCase
    {
        std::string_view text;
        Result result;
    };
    // Names match in any case, and a decimal comma reads like a full stop. Four groups are
    // accepted, or five with a pitch; three or six are malformed. A pitch of 69 under a width of
    // 70 overlaps, a left margin of 0.1 pushes 210 of labels off the page, and nine rows of 37
    // need 333 where the page has 297.
    const SheetCase cases[] = {
        { "l7157", named("L7157") },
        { "Roll62", named("roll62") },
        { "210x297:3x8:70x37:0x0.5", a4 },
        { "210x297:3x8:70x37:0x0,5", a4 },
        { "210x297:2x7:99.1x38.1:4.65x15.15:101.6x38.1", gapped },
        { "L7160", SheetError::Unknown },
        { "", SheetError::Unknown },
        { "210x297:3x8:70x37", SheetError::Malformed },
        { "210x297:3x8:70x37:0x0:1x1:1x1", SheetError::Malformed },
        { "210x297:3.5x8:70x37:0x0", SheetError::Malformed },
        { "210x297:3x8:70:0x0", SheetError::Malformed },
        { "210x297:3x8:70x-37:0x0", SheetError::Malformed },
        { "210x297:0x8:70x37:0x0", SheetError::TooSmall },
        { "210x297:3x8:70x5:0x0", SheetError::TooSmall },
        { "210x297:3x8:70x37:0x0:69x37", SheetError::Overlapping },
        { "210x297:3x8:70x37:0.1x0", SheetError::OffPage },
        { "210x297:3x9:70x37:0x0", SheetError::OffPage },
    };
    for (const SheetCase &c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_TRUE(sameSheet(readSheet(c.text), c.result));
    }
}

TEST(LabelSheet, PaperFollowsTheLocalesTerritory)
{
    struct PaperCase
    {
        std::map<std::string, std::string> environment;
        std::string_view sheet;
    };
    // Static so that the lambda below can reach it without a capture; a lambda with captures would
    // not convert to a plain function pointer.
    static const PaperCase *current = nullptr;
    // The territory decides, not the language: fr_CA gives 5160 while en_GB gives L7157. The
    // encoding and the modifier after it do not matter, and an environment without a territory
    // falls back to L7157.
    const PaperCase cases[] = {
        { {}, "L7157" },
        { { { "LANG", "en_US.UTF-8" } }, "5160" },
        { { { "LANG", "de_DE.UTF-8" } }, "L7157" },
        { { { "LANG", "fr_CA.UTF-8" } }, "5160" },
        { { { "LANG", "es_MX" } }, "5160" },
        { { { "LANG", "en_PH.UTF-8@x" } }, "5160" },
        { { { "LANG", "en_GB.UTF-8" } }, "L7157" },
        { { { "LANG", "C.UTF-8" } }, "L7157" },
        // LC_PAPER before LANG, LC_ALL before both.
        { { { "LANG", "en_US.UTF-8" }, { "LC_PAPER", "de_DE.UTF-8" } }, "L7157" },
        { { { "LANG", "de_DE.UTF-8" }, { "LC_PAPER", "en_CA.UTF-8" } }, "5160" },
        { { { "LC_ALL", "en_US.UTF-8" }, { "LC_PAPER", "de_DE.UTF-8" } }, "5160" },
        { { { "LC_PAPER", "" }, { "LANG", "en_US.UTF-8" } }, "5160" },
    };
    for (const PaperCase &c : cases) {
        current = &c;
        const auto lookup = [](const char *name) -> const char * {
            // A missing variable gives a null pointer, as std::getenv does, while one set to
            // nothing gives an empty string. The last case needs that difference: an empty
            // LC_PAPER is passed over and LANG decides.
            const auto at = current->environment.find(name);
            return at == current->environment.end() ? nullptr : at->second.c_str();
        };
        EXPECT_EQ(defaultSheet(lookup).name, c.sheet) << testing::PrintToString(c.environment);
    }
}

TEST(Label, ShowsColoursValueAndCodes)
{
    struct LabelCase
    {
        BandSetting bands;
        Language language;
        const char *colours;
        const char *value;
        const char *codes;
        size_t bandCount;
        size_t apart; // bands at the reading end
    };
    using C = Colour;
    // Digits 4 and 7 with the red multiplier of 100 make 4.7 kΩ. The short code 472 reads as 47
    // and two zeros, the longer 4701 as 470 and one zero.
    const BandSetting fourBands { { C::Yellow, C::Violet }, C::Red, FourBands, C::Gold, {} };
    // 100 times 100 is 10 kΩ; the brown band gives ±1 % and the red one at the end 50 ppm/K. Both
    // of these stand at the reading end, hence the 2 expected for apart.
    const BandSetting sixBands {
        { C::Brown, C::Black, C::Black }, C::Red, SixBands, C::Brown, C::Red
    };
    // Gold as a multiplier is a tenth, so 22 becomes 2.2 Ω. There is no tolerance band, yet the
    // label states ±20 %.
    const BandSetting threeBands { { C::Red, C::Red }, C::Gold, ThreeBands, {}, {} };
    // A zero-ohm link, however its bands were given, wears one black band and no tolerance.
    const BandSetting threeBlack { { C::Black, C::Black }, C::Black, ThreeBands, {}, {} };
    // Carries a gold tolerance that must vanish from the label: the expected count is one band
    // with none set apart.
    const BandSetting fourBlack { { C::Black, C::Black }, C::Black, FourBands, C::Gold, {} };
    const LabelCase cases[] = {
        { fourBands, Language::English, "yellow · violet · red · gold", "4.7 kΩ ±5 %",
          "SMD 472 · 4701", 4, 1 },
        { fourBands, Language::German, "gelb · violett · rot · gold", "4,7 kΩ ±5 %",
          "SMD 472 · 4701", 4, 1 },
        { sixBands, Language::English, "brown · black · black · red · brown · red",
          "10 kΩ ±1 %, 50 ppm/K", "SMD 103 · 1002 · 01C", 6, 2 },
        { threeBands, Language::German, "rot · rot · gold", "2,2 Ω ±20 %", "SMD 2R2 · 2R20", 3, 0 },
        { threeBlack, Language::English, "black", "0 Ω, zero-ohm link", "SMD 000 · 0000", 1, 0 },
        { fourBlack, Language::German, "schwarz", "0 Ω, Null-Ohm-Brücke", "SMD 000 · 0000", 1, 0 },
    };
    for (const LabelCase &c : cases) {
        SCOPED_TRACE(c.colours);
        const std::string_view decimal = c.language == Language::German ? "," : ".";
        const LabelContent label =
            labelOf(stateOf(c.bands), c.bands.bandCountMode, c.language, decimal, "");
        EXPECT_EQ(label.colours, c.colours);
        EXPECT_EQ(label.value, c.value);
        EXPECT_EQ(label.codes, c.codes);
        // Fatal, because front() on an empty list in the next check would be undefined.
        ASSERT_EQ(label.bands.size(), c.bandCount);
        EXPECT_EQ(label.bands.front(), c.bands.digits[0]);
        EXPECT_EQ(label.apart, c.apart);
    }
    // The codes in place of the words where the words would be too small, in any language.
    EXPECT_EQ(labelOf(stateOf(sixBands), SixBands, Language::German, ",", "").colourCodes,
              "BN · BK · BK · RD · BN · RD");
}

TEST(Label, PagesCountSkippedLabels)
{
    // One job is changed step by step, so the order of the checks matters. With 33 places on a
    // page, 33 labels fill one page; skipping one place makes 34 and needs a second. One label
    // after 32 skipped places takes the last place of the first page.
    LabelJob job;
    job.sheet = named("L7157");
    // A job without labels prints no page at all, rather than one blank page.
    EXPECT_EQ(pageCount(job), 0);
    job.labels.resize(33);
    EXPECT_EQ(pageCount(job), 1);
    job.skip = 1;
    EXPECT_EQ(pageCount(job), 2);
    job.labels.resize(1);
    job.skip = 32;
    EXPECT_EQ(pageCount(job), 1);
}

} // namespace
} // namespace tavrel
