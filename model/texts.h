// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every word the program shows a user, one catalogue per language (texts_en.cpp,
// texts_de.cpp). Each text is a field of Texts with no default, so a catalogue that leaves
// one out does not compile. A further language is one more catalogue, its value in Language
// and Languages, and its help folder (help/pages/).

#include "model/colour_table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrel {

/** The language of the window's own words: German for a German user, else English. */
enum class Language : uint8_t { English, German };

/** Every language; the first is every user's whose language has no catalogue. */
inline constexpr std::array Languages { Language::English, Language::German };

/** One text of a catalogue (UTF-8): a string literal, not empty. There is no default. */
class Text
{
public:
    template<std::size_t N> consteval Text(const char (&literal)[N]) : m_text(literal, N - 1)
    {
        static_assert(N > 1, "an empty text is a text left out");
    }

    constexpr operator std::string_view() const { return m_text; }

private:
    std::string_view m_text;
};

/**
 * A text that a language may leave empty (""), where only another language needs the words:
 * still no default, so a catalogue cannot leave it out by mistake.
 */
class MaybeEmptyText
{
public:
    template<std::size_t N>
    consteval MaybeEmptyText(const char (&literal)[N]) : m_text(literal, N - 1)
    { }

    constexpr operator std::string_view() const { return m_text; }

private:
    std::string_view m_text;
};

/** A colour's name, for each colour of the palette. */
struct ColourTexts
{
    Text black, brown, red, orange, yellow, green, blue, violet, grey, white, silver, gold;

    std::string_view operator[](Colour colour) const;
};

/** A text for each selection row. */
struct RowTexts
{
    Text digit1, digit2, digit3, multiplier, tolerance, tempCo;

    std::string_view operator[](Row row) const;
};

/** The words of the lines that explain a reading (model/reading.h). */
struct ReadingTexts
{
    Text colours, range; // the labels of the colours line and the range line
    Text seriesHeld; // before the list of series that hold the value
    Text noSeries; // in place of that list
    Text notIn; // before the series the tolerance calls for, when that one does not hold it
    Text callsFor, callsForEnd; // around the tolerance: ", which ±1 % calls for"
    Text nearest, and_;
    Text otherEnd;
    Text notReadable;
    ColourTexts colourSubject; // before cannotBe: "gold", "Gold"
    Text cannotBe;
    RowTexts roleWithArticle; // after cannotBe
    RowTexts band; // "the tolerance band"
    Text notChosenYet;
    Text likelyAsEntered, likelyOtherEnd;
};

/** The words of the misreadings, the ends judged and a measurement (model/misreading.h,
 * model/measurement.h). */
struct WhichPartTexts
{
    Text nearestOne; // before a single neighbour, in place of nearest
    Text zeroOhmLink;
    Text zeroOhm; // in place of a tolerance after 0 Ω: "0 Ω, zero-ohm link"
    Text blackFirstBand; // why a reading beginning with black is never the likely one
    Text endUndecidable; // both ends read as standard values
    Text misreadings; // before the readings one look-alike colour away
    Text fromOtherEnd; // a note on a reading: "from the other end"
    Text mayBe; // between a colour as seen and the one it may be: "red may be brown"
    Text measured; // before the measured value
    Text within, outside; // before the range of the reading
    Text deviationFrom; // between the deviation and the nominal value
    Text readingsThatFit;
    Text asEntered; // a note on a reading
    Text noReadingFits; // before the standard parts that fit instead
    Text standardPartsThatFit; // before them while no reading is complete
    Text noStandardPart;
    Text elseWrong; // what else may be wrong when no reading fits

    // After the colour a band may truly be, where the language closes the phrase there:
    // "Weiß könnte Grau sein".
    MaybeEmptyText mayBeEnd;
};

/**
 * Why a typed value is refused, one short line for each EntryError (model/value_entry.h). Each
 * is written as it follows "tavrel: " or a quote in the terminal; the window starts it with a
 * capital (capitalised()).
 */
struct EntryErrorTexts
{
    Text empty, notAValue, ambiguousMark, tooManyDigits, belowMinimum, tooFine, aboveMaximum;
    Text ambiguousExponent, toleranceNotShown, tempCoNotShown, twentyPercentTwoDigits;
    // What the tolerance or the coefficient field cannot read.
    Text notATolerance, notATempCo;
    Text powerWithoutValue;
    // Naming what was typed: %1 stands for it, %2 and %3 for its two readings or for the list
    // of what the bands show.
    Text quotedAmbiguousMark, quotedAmbiguousExponent, quotedTooManyDigits;
    Text quotedToleranceNotShown, quotedTempCoNotShown;
};

/** What the terminal command says (cli/): its help, and why it refuses a command or an input. */
struct CommandLineTexts
{
    Text help; // tavrel --help
    Text tryHelp; // after a usage error
    Text openQuote, closeQuote;
    Text noCommand;
    Text unknownCommand; // before the quoted word
    Text unknownOption; // before the quoted word
    Text takesNoValue; // after a quoted option given "=value"
    Text missingInput; // after the quoted command
    Text missingBandCount;
    Text badBandCount; // before the quoted word
    Text bandsWithRead;
    Text standardInputNotAlone;
    Text colourCount; // before the number of colours given
    Text notAColour; // after the quoted word
    Text otherBandCount; // after a quoted value that calls for other bands than --bands N
    Text emptyLine;
    Text windowNotStarted; // before the program's path and the system's reason
    Text bandsNotColours; // check with colours of another band count than --bands
    Text readError; // standard input could not be read; the system's reason follows
    Text notMeasured; // after a quoted tolerance, coefficient or rating typed with a measurement
    Text linkTolerance; // after a quoted value of 0 typed with a tolerance or coefficient

    // The terminal's own words, where the window's would speak of the window.
    Text errorLine; // before a refused line of a batch
    Text writeError; // before the system's reason
    Text noDisplay; // started without a command where no window can open
    Text acceptedColours; // after a word that is no colour, before the colour names
    Text orCodes; // between the colour names and their IEC 60757 codes
    Text likelyAsGiven, likelyFromOtherEnd; // the ends judged, for colours in reading order
    // A value typed without tolerance or coefficient: before the band count ...
    Text toleranceAssumed, tempCoAssumed, bothAssumed;
    Text assumedBands; // ... and after it
    Text versionNotice; // after the version line: copyright and licence
    Text asGiven; // a measurement fits the colours given, where the window's bands are "as shown"
};

/** What is said about SMD markings (model/smd_marking.h), in the details, the window and the
 * terminal. */
struct SmdTexts
{
    Text prefix; // before the code: "SMD 01C"
    Text threeDigit, fourDigit, eia96; // the system, in brackets after the code
    Text usual; // after a tolerance the marking leaves unsaid
    Text lessLikely; // before a reading after the first
    Text barMeaning; // what a bar under a three-digit code means
    Text leadedPart; // before the colours of a leaded part of the same value
    Text noBands; // in their place, where no band code shows the value
    // Why a marking is refused, one for each MarkingError; notAMultiplier follows the letter.
    Text empty, notAMarking, decimalMarks, eia96Index, notAMultiplier, barNotThreeDigit, tooLarge;
    Text readMarking; // the window-menu entry that opens the field for a marking
    Text markingHint; // the field's hint while it takes a marking
    Text markingDescription; // the field's accessible description then
    Text bandsWithSmd; // the terminal's usage error for smd with --bands
};

/** What the labels command says (tavrel labels), and the words a label adds. */
struct LabelTexts
{
    Text documentTitle; // the PDF's title
    // The sheets known by name, in the order of NamedSheets (model/label_sheet.h).
    Text sheetL7157, sheet5160, sheetRoll62, sheetTape12;
    Text defaultSheet; // after the description of the sheet the user's paper calls for
    Text ownSheet; // the last line of --sheet list: how to give a sheet of one's own
    // Usage errors.
    Text missingOutput;
    Text missingValue; // after the quoted option that needs one
    Text unknownSheet; // after the quoted sheet
    Text malformedSheet, sheetTooSmall, sheetOverlapping, sheetOffPage; // after the quoted sheet
    Text badSkip; // before the quoted word
    Text skipBeyondSheet; // before the number of labels a sheet holds
    Text jsonWithStandardOutput;
    // Failures after the inputs are read.
    Text nothingToPrint; // every input refused: no file written
    Text notDrawn; // before why the labels could not be drawn
    Text cannotWrite; // before the quoted file; the system's reason follows
};

/** The modifier keys as a keyboard in the language labels them, in shortcuts the window shows. */
struct KeyTexts
{
    Text ctrl, shift, alt;
};

/** What a meter's reading and a typed marking call for beyond the bands. */
struct MeterTexts
{
    Text notAMeterReading; // EntryError::NotAMeterReading
    Text quotedNotUnderstood; // %1: the part of a typed value that reads as nothing
    Text powerIgnored; // %1: a power rating typed with a value
    Text factorOfNominal; // a deviation beyond 1000 %: %1 the factor, %2 the nominal value
    // A measurement near 1000 times or a thousandth of the nominal value: %1 "1,000", %2 the
    // nominal value, %3 the unit the meter's digits would then be in.
    Text thousandBelow, thousandAbove;
    Text empty, notAValue; // EntryError::Empty and NotAValue of a meter's reading
    Text shortCircuit; // below 0.1 Ω where no reading fits
    Text openCircuit; // the whole line for a meter showing OL
    Text damaged; // after "no standard part fits", a sentence of its own
    Text noBandChosen; // the details until a band is chosen: how to start
};

/** The help window's own words. "&" marks an access key. */
struct HelpViewerTexts
{
    Text contents, index, search; // the tabs beside the topic
    Text keyword; // the index's field: its hint and accessible name
    Text keywordDescription; // and its accessible description
    Text keywords; // the index's list, accessible name
    Text noIndex; // in place of the list: the file has no index
    Text damagedIndex; // or it cannot be read
    Text topicsOf; // the topics a keyword with several offers: "%1" the keyword
    Text searchWords; // the search field: hint and accessible name
    Text searchDescription;
    Text searchResults; // the list of topics found, accessible name
    Text nothingFound; // no topic holds every word
    Text searchUnreadable; // the file's topics cannot be read
    Text findInTopic; // the field Ctrl+F opens under the topic: hint and accessible name
    Text findDescription;
    Text notInTopic; // the field's words are not in the topic
    Text topic; // the topic's accessible name
};

/** Everything the program says in one language. */
struct Texts
{
    /** The LangCode of the users who read this catalogue. */
    Text langCode;

    ColourTexts colours;
    Text notChosen; // a band whose colour is not chosen yet
    ReadingTexts reading;
    WhichPartTexts whichPart;
    EntryErrorTexts entryErrors;

    // The window. "&" marks a menu entry's access key.
    Text helpFile; // the help file, in the program's directory
    Text helpNotFound; // the caption of the box that reports a help file missing
    Text helpButton; // the help button's accessible name: it shows only a glyph
    Text result; // the result panel's accessible name
    Text resistanceValue; // the value field's accessible name
    Text toleranceValue, tempCoValue; // the names of the fields that take them
    Text minimize, close; // the window menu's own entries
    Text attribution, webAddress, copy; // the entries the window adds to it
    Text checkMeasurement; // the window-menu entry that opens the field for a measured value
    Text measuredValue; // the field's hint while it takes a measured value
    Text measuredValueDescription; // the field's accessible description then
    Text measurement; // the popup's accessible name
    Text applyReading; // the popup's last line: how to set the bands of a reading it lists

    // The window menu's zoom entries.
    Text zoomIn, zoomOut, actualSize;
    Text help; // the window menu's entry that opens the help, as F1 does

    HelpViewerTexts helpViewer;

    CommandLineTexts commandLine;

    SmdTexts smd;

    LabelTexts labels;

    // The window's shortcuts as its menu writes them: "Strg+C" in German.
    KeyTexts keys;

    MeterTexts meter;
};

/** The catalogue of a language. */
const Texts &texts(Language language);

/** The language of a user's LangCode: the one whose catalogue names it, else the first. */
Language languageOf(std::string_view langCode);

/**
 * A clause of the catalogue as a line of its own: its first letter a capital ("not a value" ->
 * "Not a value"; "für 3% ..." -> "Für 3% ..."). Text that starts with no lower-case letter is
 * returned as it is.
 */
std::string capitalised(std::string_view clause);

/** A catalogue pattern with %1, %2 ... put in from args, in that order. */
std::string filledIn(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace tavrel
