// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts.h"

namespace tavrel {

namespace {

// Lower case wherever they stand, at the start of a clause too.
constexpr ColourTexts Colours {
    .black = "black",
    .brown = "brown",
    .red = "red",
    .orange = "orange",
    .yellow = "yellow",
    .green = "green",
    .blue = "blue",
    .violet = "violet",
    .grey = "grey",
    .white = "white",
    .silver = "silver",
    .gold = "gold",
};

} // namespace

extern const Texts EnglishTexts {
    .langCode = "09",
    .colours = Colours,
    .notChosen = "not chosen",
    .reading = {
        .colours = "colours: ",
        .range = "range: ",
        .seriesHeld = "standard series: ",
        .noSeries = "none",
        .notIn = " \u2014 not ",
        .callsFor = ", which \u00B1",
        .callsForEnd = " % calls for",
        .nearest = "; nearest ",
        .and_ = ", ",
        .otherEnd = "from the other end: ",
        .notReadable = "not readable \u2014 ",
        .colourSubject = Colours,
        .cannotBe = " cannot be ",
        .roleWithArticle = {
            .digit1 = "a first digit",
            .digit2 = "a second digit",
            .digit3 = "a third digit",
            .multiplier = "a multiplier",
            .tolerance = "a tolerance",
            .tempCo = "a temperature coefficient",
        },
        .band = {
            .digit1 = "the first digit band",
            .digit2 = "the second digit band",
            .digit3 = "the third digit band",
            .multiplier = "the multiplier band",
            .tolerance = "the tolerance band",
            .tempCo = "the temperature coefficient band",
        },
        .notChosenYet = " is not chosen yet",
        .likelyAsEntered = "likely: as shown, band 1 at the top",
        .likelyOtherEnd = "likely: from the other end, band 1 at the bottom",
    },
    .whichPart = {
        .nearestOne = "; nearest ",
        .zeroOhmLink = "zero-ohm link, in no series",
        .blackFirstBand = "no maker prints black as the first band",
        .endUndecidable = "the colours cannot decide the end to read from; a measurement will",
        .misreadings = "with one colour misread, perhaps:",
        .fromOtherEnd = "from the other end",
        .mayBe = " may be ",
        .measured = "measured ",
        .within = ": within ",
        .outside = ": outside ",
        .deviationFrom = " from ",
        .readingsThatFit = "readings that fit:",
        .asEntered = "as entered",
        .noReadingFits = "no reading fits; standard parts that do:",
        .standardPartsThatFit = "standard parts that fit:",
        .noStandardPart = "no standard part fits",
        .elseWrong = "else the part may be damaged, or was measured in circuit",
    },
    .entryErrors = {
        .empty = "Type a value, for example 4k7 or 4.7k",
        .notAValue = "Not a value: try 470, 4.7k, 4k7 or R22",
        .ambiguousMark = "Decimal mark or thousands separator? Write 1000 or 1k",
        .tooManyDigits = "More than three significant digits",
        .belowMinimum = "Below 0.01 \u03A9, the least the bands can show",
        .tooFine = "Finer than 0.01 \u03A9, the smallest step of the bands",
        .aboveMaximum = "Too large: the bands show at most 999 G\u03A9",
        .ambiguousExponent = "E as decimal mark or exponent? Write 4R7 or 40M, not 4E7",
        .toleranceNotShown = "No band shows this tolerance",
        .tempCoNotShown = "No band shows this temperature coefficient",
        .twentyPercentTwoDigits = "\u00B120 % means 3 bands: two digits, no coefficient band",
        .quotedAmbiguousMark = "%1: decimal mark or thousands separator? Type %2 or %3",
        .quotedAmbiguousExponent = "%1: E as decimal mark or exponent? Type %2 or %3",
        .quotedTooManyDigits = "%1: more than three significant digits",
        .quotedToleranceNotShown = "No tolerance band for %1 (%2 %)",
        .quotedTempCoNotShown = "No coefficient band for %1 (%2 ppm/K)",
    },
    .helpFile = "tavrel_e.chm",
    .helpNotFound = "Help file not found!",
    .helpButton = "Help",
    .result = "Result",
    .resistanceValue = "Resistance value",
    .minimize = "Mi&nimize",
    .close = "&Close",
    .attribution = "Free software (GPL), 2026 the Tavrel developers",
    .webAddress = "https://tavrel.example.org",
    .copy = "&Copy",
};

} // namespace tavrel
