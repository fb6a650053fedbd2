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

// The explicit extern gives this const object external linkage, which a namespace-scope const
// lacks by default. Designated initializers must follow the declaration order of Texts, so a new
// entry goes where its member stands there; one left out compiles silently and gets its default or
// empty value. Many entries are sentence fragments whose outer spaces and punctuation are part of
// the text: "the first digit band" and " is not chosen yet" join properly only because of the
// leading space. Keep %1, %2 and %3 when rewording; a lone % is literal, as in "(%2 %)". Colours
// serves twice because English colour names stay the same as a sentence's subject.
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
        .zeroOhm = "zero-ohm link",
        .blackFirstBand = "no maker prints black as the first band",
        .endUndecidable = "the colours cannot tell which end to read from; a measurement can",
        .misreadings = "with one colour misread, perhaps:",
        .fromOtherEnd = "from the other end",
        .mayBe = " may be ",
        .measured = "measured ",
        .within = ": within ",
        .outside = ": outside ",
        .deviationFrom = " from the nominal ",
        .readingsThatFit = "readings that fit:",
        .asEntered = "as shown",
        .noReadingFits = "no reading fits; standard parts that do:",
        .standardPartsThatFit = "standard parts that fit:",
        .noStandardPart = "no standard part fits",
        .elseWrong = "otherwise the part may be damaged, or was measured in circuit",

        .mayBeEnd = "",
    },
    .entryErrors = {
        .empty = "type a value, for example 4k7 or 4.7k",
        .notAValue = "not a value; try 470, 4.7k, 4k7 or R22",
        .ambiguousMark = "decimal mark or thousands separator? Write 1000 or 1k",
        .tooManyDigits = "more than three significant digits",
        .belowMinimum = "below 0.01 \u03A9, the least the bands can show",
        .tooFine = "finer than 0.01 \u03A9, the smallest step of the bands",
        .aboveMaximum = "too large for the bands, which show at most 999 G\u03A9",
        .ambiguousExponent = "E as decimal mark or exponent? Write 4R7 or 40M, not 4E7",
        .toleranceNotShown = "no band shows this tolerance",
        .tempCoNotShown = "no band shows this temperature coefficient",
        .twentyPercentTwoDigits = "\u00B120 % means 3 bands: two digits, no coefficient band",
        .notATolerance = "not a tolerance; try 1 %, 0.5 % or J",
        .notATempCo = "not a temperature coefficient; try 50 or 50 ppm/K",
        .powerWithoutValue = "a power rating, but no value before it; no band marks a rating",
        .quotedAmbiguousMark = "%1: decimal mark or thousands separator? Type %2 or %3",
        .quotedAmbiguousExponent = "%1: E as decimal mark or exponent? Type %2 or %3",
        .quotedTooManyDigits = "%1: more than three significant digits",
        .quotedToleranceNotShown = "no tolerance band for %1 (%2 %)",
        .quotedTempCoNotShown = "no coefficient band for %1 (%2 ppm/K)",
    },
    .helpFile = "tavrel_e.chm",
    .helpNotFound = "Help file not found!",
    .helpButton = "Help",
    .result = "Result",
    .resistanceValue = "Resistance value",
    .toleranceValue = "Tolerance",
    .tempCoValue = "Temperature coefficient",
    .minimize = "Mi&nimize",
    .close = "&Close",
    .attribution = "Free software (GPL), \u00A9 2026 the Tavrel developers",
    .webAddress = "https://tavrel.example.org",
    .copy = "Co&py",
    .checkMeasurement = "Check a &measurement\u2026",
    .measuredValue = "measured",
    .measuredValueDescription = "A measured resistance: Enter checks it against the bands",
    .measurement = "Measurement",
    .applyReading = "Click a part, or Down then 1\u20139 or Enter, to set its bands",
    .zoomIn = "Zoom &in",
    .zoomOut = "Zoom &out",
    .actualSize = "&Actual size",
    .help = "&Help",
    .helpViewer = {
        .contents = "&Contents",
        .index = "I&ndex",
        .search = "&Search",
        .keyword = "Keyword",
        .keywordDescription = "Type the start of a keyword; Enter opens its topic",
        .keywords = "Keywords",
        .noIndex = "This help file has no index.",
        .damagedIndex = "The index of this help file is damaged and cannot be read.",
        .topicsOf = "Topics for \u201C%1\u201D",
        .searchWords = "Words to find",
        .searchDescription = "Topics that contain every word; Enter opens the first with the words marked",
        .searchResults = "Topics found",
        .nothingFound = "No topic contains all of these words.",
        .searchUnreadable = "The topics of this help file cannot be read.",
        .findInTopic = "Find in topic",
        .findDescription = "Enter or F3 finds the next match, Shift+F3 the previous, Esc closes",
        .notInTopic = "Not found in this topic",
        .topic = "Topic",
    },
    .commandLine = {
        .help = "Usage: tavrel [COMMAND [OPTION]... INPUT...]\n"
            "Decodes the colour bands of leaded resistors. Without a command it opens the\n"
            "window.\n"
            "\n"
            "Commands:\n"
            "  read COLOUR...              3 to 6 colours in reading order: the reading and\n"
            "                              its details\n"
            "  bands VALUE...              the colours of a value typed as in the window\n"
            "                              (4k7, \"4.7 k\", 470R, \"10k 1%\"), on the part one\n"
            "                              buys: 4 bands \u00B15 % for two digits, 5 bands \u00B11 %\n"
            "                              for three or a typed \u00B12 % and finer\n"
            "  check MEASURED [COLOUR...]  which readings fit a measured value, and a verdict\n"
            "  smd CODE...                 SMD resistor markings (472, 4R7, 1002, 01C):\n"
            "                              value, tolerance and the bands of a leaded part\n"
            "  labels -o FILE INPUT...     a PDF of labels for parts drawers, one for each\n"
            "                              value (4k7, \"10k 1%\") or colours (\"yellow violet\n"
            "                              red gold\"): bands, colour names, value, SMD codes\n"
            "\n"
            "Options:\n"
            "  --bands N      bands, check and labels: N bands (3 to 6)\n"
            "  --json         one JSON object per input, refusals included, naming its input\n"
            "  -o FILE        labels: the PDF to write (\"-\": standard output)\n"
            "  --sheet NAME   labels: the label sheet; --sheet list names them\n"
            "  --skip N       labels: begin after N labels already used\n"
            "  --outline      labels: cut lines around the labels, for plain paper\n"
            "  -h, --help     show this help and exit\n"
            "  -V, --version  show the version and exit\n"
            "\n"
            "A single \"-\" in place of the inputs reads one input a line from standard\n"
            "input and answers each on one line, in order. Short options combine (-hV), long\n"
            "ones may be abbreviated where unique (--vers).\n"
            "Colours: the English or German names (black, brown, red, grey or gray ... /\n"
            "schwarz, braun, rot ...) or the IEC 60757 codes BK BN RD OG YE GN BU VT GY WH\n"
            "SR GD, in any case.\n"
            "Exit status: 0 every input read, 1 some input refused or output failed,\n"
            "2 usage error.\n"
            "More in the manual page: man tavrel\n",
        .tryHelp = "Try \u201Ctavrel --help\u201D.",
        .openQuote = "\u201C",
        .closeQuote = "\u201D",
        .noCommand = "a command is missing: read, bands, check, smd or labels",
        .unknownCommand = "unknown command ",
        .unknownOption = "unknown option ",
        .takesNoValue = " takes no value",
        .missingInput = " needs at least one input",
        .missingBandCount = "--bands needs a band count",
        .badBandCount = "--bands takes 3, 4, 5 or 6, not ",
        .bandsWithRead = "--bands goes with bands and check; read counts the colours",
        .standardInputNotAlone = "\u201C-\u201D stands alone: all inputs come from standard input",
        .colourCount = "3 to 6 colours are needed, not ",
        .notAColour = " is not a colour",
        .otherBandCount = " does not fit the band count --bands asks for",
        .emptyLine = "nothing to read",
        .windowNotStarted = "cannot open the window: ",
        .bandsNotColours = "the colours do not fit the band count --bands asks for",
        .readError = "standard input could not be read",
        .notMeasured = ": a meter shows no tolerance, coefficient or power rating; give the "
                       "measured value alone",
        .linkTolerance = ": a zero-ohm link has no tolerance or coefficient; give 0 alone",

        // The terminal's own words, where the window's would speak of the window.
        .errorLine = "error: ",
        .writeError = "write error: ",
        .noDisplay = "no display to open the window on; \u201Ctavrel --help\u201D for the terminal",
        .acceptedColours = "; one of: ",
        .orCodes = ", or the codes ",
        .likelyAsGiven = "likely: as given",
        .likelyFromOtherEnd = "likely: read from the other end",
        .toleranceAssumed = "tolerance not given: the usual one for ",
        .tempCoAssumed = "coefficient not given: the usual one for ",
        .bothAssumed = "tolerance and coefficient not given: the usual ones for ",
        .assumedBands = " bands assumed",
        .versionNotice = "Copyright (C) 2026 the Tavrel developers\n"
            "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
            "This is free software: you are free to change and redistribute it.\n"
            "There is NO WARRANTY, to the extent permitted by law.\n",
        .asGiven = "as given",
    },
    .smd = {
        .prefix = "SMD ",
        .threeDigit = "3-digit",
        .fourDigit = "4-digit",
        .eia96 = "EIA-96",
        .usual = " (usual tolerance, not marked)",
        .lessLikely = "less likely: ",
        .barMeaning = "bar under the digits: a \u00B11 % part, as some makers mark E24 values",
        .leadedPart = "leaded part: ",
        .noBands = "none; bands step no finer than 0.01 \u03A9",
        .empty = "type a marking, for example 472, 1002 or 01C",
        .notAMarking = "not an SMD marking: try 472, 4R7, 1002 or 01C",
        .decimalMarks = "more than one R as decimal mark",
        .eia96Index = "EIA-96 codes run from 01 to 96",
        .notAMultiplier = " is not an EIA-96 multiplier; those are Z, Y, R, X, S, A, B, H, C, D, E and F",
        .barNotThreeDigit = "a bar goes under three-digit codes only",
        .tooLarge = "above 1 G\u03A9, beyond the values chip resistors are made in",
        .readMarking = "&Read an SMD marking\u2026",
        .markingHint = "SMD marking",
        .markingDescription = "An SMD marking such as 472, 1002 or 01C: Enter sets the bands of the "
                              "same value",
        .bandsWithSmd = "--bands goes with bands and check; smd gives the bands the marking calls for",
    },
    .labels = {
        .documentTitle = "Labels for your parts",
        .sheetL7157 = "A4, 3 \u00D7 11 labels of 64 \u00D7 24.3 mm",
        .sheet5160 = "US Letter, 3 \u00D7 10 labels of 2\u215D \u00D7 1 in (66.7 \u00D7 25.4 mm)",
        .sheetRoll62 = "62 mm continuous roll, one label of 62 \u00D7 29 mm a page",
        .sheetTape12 = "12 mm tape, one strip of 64 mm a page",
        .defaultSheet = " (default here)",
        .ownSheet = "or a sheet of your own, in mm: --sheet PAGE:GRID:LABEL:MARGINS[:PITCH], "
                    "such as 210x297:3x8:70x37:0x0.5",
        .missingOutput = "labels needs -o FILE, the PDF to write (\u201C-\u201D: standard output)",
        .missingValue = " needs a value",
        .unknownSheet = " is no sheet; \u201Ctavrel labels --sheet list\u201D names them",
        .malformedSheet = " is no sheet: a sheet of your own is PAGE:GRID:LABEL:MARGINS[:PITCH] "
                          "in mm, such as 210x297:3x8:70x37:0x0.5",
        .sheetTooSmall = ": labels of at least 8 \u00D7 8 mm, at least one of them",
        .sheetOverlapping = ": the labels overlap; the pitch is smaller than a label",
        .sheetOffPage = ": the labels run off the page",
        .badSkip = "--skip takes the number of labels already used, not ",
        .skipBeyondSheet = "--skip counts the used labels of one sheet, fewer than ",
        .jsonWithStandardOutput = "--json writes its report to standard output, where -o - puts "
                                  "the PDF",
        .nothingToPrint = "nothing written: every input was refused",
        .notDrawn = "the labels could not be drawn: ",
        .cannotWrite = "cannot write ",
    },
    .keys = {
        .ctrl = "Ctrl",
        .shift = "Shift",
        .alt = "Alt",
    },
    .meter = {
        .notAMeterReading = "more than a meter shows (at most nine digits, 1 n\u03A9 to 999 T\u03A9)",
        .quotedNotUnderstood = "%1 is not a value, tolerance or coefficient",
        .powerIgnored = "%1 left out: no band marks the power rating",
        .factorOfNominal = "%1 \u00D7 the nominal %2",
        .thousandBelow = "%1 \u00D7 below the nominal %2: is the meter on %3?",
        .thousandAbove = "%1 \u00D7 above the nominal %2: is the meter on %3?",
        .empty = "type what the meter shows, for example 4.632k, 179.16 or OL",
        .notAValue = "not a meter reading; type it as the meter shows it: 4.632k, 179.16 or OL",
        .shortCircuit = "a short or a zero-ohm link",
        .openCircuit = "measured OL: the part is open, or the meter\u2019s range is too low",
        .damaged = "perhaps the part is damaged, or it was measured in circuit",
        .noBandChosen = "no band chosen yet: click a colour for each band, band 1 at the top, "
                        "or type a value",
    },
};

} // namespace tavrel
