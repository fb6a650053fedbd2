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
        .seriesHeld = "standard value: ",
        .noStandardValue = "not a standard value",
        .notA = "not an ",
        .value = " value",
        .nearest = "; nearest ",
        .and_ = " and ",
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
        .likelyAsEntered = "likely reading: as entered",
        .likelyOtherEnd = "likely reading: from the other end",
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
        .aboveMaximum = "Too large: 99 G\u03A9 with 3 or 4 bands, 999 G\u03A9 with 5 or 6",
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
    .copy = "&Copy\tCtrl+C",
    .checkMeasurement = "Check a &measurement\u2026",
    .measuredValue = "measured value",
    .measuredValueDescription = "A measured resistance: Enter checks it against the bands",
    .measurement = "Measurement",
    .applyReading = "Key 1\u20139 or a click sets the bands of a part",
};

} // namespace tavrel
