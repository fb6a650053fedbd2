// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/user_locale.h"

#include "model/utf8.h"

#include <algorithm>
#include <array>

namespace tavrel {

namespace {

// Joins language, number marks and character set into one UserLocale, and rewrites UTF-8 text for
// a terminal that cannot show it. userLocale looks the environment up per category, so the three
// may come from different locale names; the language is settled first because it can override the
// numeric marks. numberMarksOf and isUtf8LocaleName work on a name alone, and inCharset reads the
// utf8 flag to decide whether asciiForm has to run. The tables are constant views of literals,
// while a UserLocale holds its own copies of the marks.
constexpr std::string_view Point = ".";
constexpr std::string_view Comma = ",";
// Marks are strings and not single chars because these take more than one byte in UTF-8: two for
// U+00A0, three for U+202F and U+2019.
constexpr std::string_view NoBreakSpace = "\u00A0";
constexpr std::string_view NarrowNoBreakSpace = "\u202F";
constexpr std::string_view Apostrophe = "\u2019";

struct Marks
{
    std::string_view locale; // a language, or language_territory where that differs
    NumberMarks marks;
};

// After Qt's locale data (CLDR), which the window used to read: the languages that write a
// decimal comma, and the territories whose marks differ from their language's. Every other
// locale writes 1,234.5.
constexpr std::array<Marks, 48> MarksTable { {
    { "ar", { "\u066B", "\u066C" } },
    { "az", { Comma, Point } },
    { "bg", { Comma, NoBreakSpace } },
    { "ca", { Comma, Point } },
    { "cs", { Comma, NoBreakSpace } },
    { "da", { Comma, Point } },
    { "de", { Comma, Point } },
    { "de_AT", { Comma, NoBreakSpace } },
    { "de_CH", { Point, Apostrophe } },
    { "de_LI", { Point, Apostrophe } },
    { "el", { Comma, Point } },
    { "en_DE", { Comma, Point } },
    { "en_DK", { Comma, Point } },
    { "en_SE", { Comma, NoBreakSpace } },
    { "en_ZA", { Comma, NoBreakSpace } },
    { "es", { Comma, Point } },
    { "es_MX", { Point, Comma } },
    { "es_US", { Point, Comma } },
    { "et", { Comma, NoBreakSpace } },
    { "fi", { Comma, NoBreakSpace } },
    { "fr", { Comma, NarrowNoBreakSpace } },
    { "fr_CA", { Comma, NoBreakSpace } },
    { "hr", { Comma, Point } },
    { "hu", { Comma, NoBreakSpace } },
    { "id", { Comma, Point } },
    { "is", { Comma, Point } },
    { "it", { Comma, Point } },
    { "it_CH", { Point, Apostrophe } },
    { "lt", { Comma, NoBreakSpace } },
    { "lv", { Comma, NoBreakSpace } },
    { "mk", { Comma, Point } },
    { "nb", { Comma, NoBreakSpace } },
    { "nl", { Comma, Point } },
    { "nn", { Comma, NoBreakSpace } },
    { "no", { Comma, NoBreakSpace } },
    { "pl", { Comma, NoBreakSpace } },
    { "pt", { Comma, Point } },
    { "pt_PT", { Comma, NoBreakSpace } },
    { "ro", { Comma, Point } },
    { "ru", { Comma, NoBreakSpace } },
    { "sk", { Comma, NoBreakSpace } },
    { "sl", { Comma, Point } },
    { "sq", { Comma, NoBreakSpace } },
    { "sr", { Comma, Point } },
    { "sv", { Comma, NoBreakSpace } },
    { "tr", { Comma, Point } },
    { "uk", { Comma, NoBreakSpace } },
    { "vi", { Comma, Point } },
} };

// Languages whose readers take a point for a thousands mark: their words always come with
// their own marks.
struct LanguageMarks
{
    Language language;
    NumberMarks marks;
};
constexpr std::array<LanguageMarks, 1> OwnMarks { {
    { Language::German, { Comma, Point } },
} };

// The key has to be one whole character, since asciiForm compares it with a single decoded
// sequence. The replacement may have another length.
struct AsciiForm
{
    std::string_view utf8;
    std::string_view ascii;
};

// Everything the catalogues, the colour names and the locale table write beyond ASCII.
constexpr std::array<AsciiForm, 30> AsciiForms { {
    { "\u00A0", " " },    { "\u00B0", "deg" },  { "\u00B1", "+/-" }, { "\u00B5", "u" },
    { "\u00C4", "Ae" },   { "\u00D6", "Oe" },   { "\u00DC", "Ue" },  { "\u00DF", "ss" },
    { "\u00E4", "ae" },   { "\u00F6", "oe" },   { "\u00FC", "ue" },  { "\u00D7", "x" },
    { "\u03A9", "ohm" },  { "\u03BC", "u" },    { "\u2009", " " },   { "\u2013", "-" },
    { "\u2014", "-" },    { "\u2018", "'" },    { "\u2019", "'" },   { "\u201A", "'" },
    { "\u201C", "\"" },   { "\u201D", "\"" },   { "\u201E", "\"" },  { "\u2026", "..." },
    { "\u202F", " " },    { "\u2212", "-" },    { "\u066B", "." },   { "\u066C", "," },
    { "\u2122", "(TM)" }, { "\u215D", " 5/8" },
} };

// language[_territory][.codeset][@modifier] -> language[_territory]
std::string_view baseOf(std::string_view name)
{
    return name.substr(0, name.find_first_of(".@"));
}

// The first of LC_ALL, the category's own variable and LANG that is set and not empty.
std::string_view localeNameFor(const char *category, EnvironmentLookup lookup)
{
    // The view returned points into what lookup gave back, so it has to be used before that
    // storage changes; userLocale reads it at once.
    for (const char *variable : { "LC_ALL", category, "LANG" }) {
        const char *value = lookup(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

} // namespace

// Tries the name with its territory first, then the language alone, then the default.
// "de_AT.UTF-8" finds its own entry, "de_BE" falls back to "de", and "en_US" or "C" finds neither
// and gets point and comma. Keys are compared exactly, so case matters here, unlike in
// langIdFromLocaleName.
NumberMarks numberMarksOf(std::string_view localeName)
{
    const std::string_view base = baseOf(localeName);
    const std::string_view language = base.substr(0, base.find('_'));
    const auto find = [](std::string_view key) {
        return std::find_if(MarksTable.begin(), MarksTable.end(),
                            [&](const Marks &m) { return m.locale == key; });
    };
    // The longer key must come first; searched the other way round, "de_CH" would stop at "de" and
    // get the comma.
    if (const auto it = find(base); it != MarksTable.end())
        return it->marks;
    if (const auto it = find(language); it != MarksTable.end())
        return it->marks;
    return { Point, Comma };
}

std::string_view decimalMarkOf(Language language)
{
    for (const LanguageMarks &own : OwnMarks) {
        if (own.language == language)
            return own.marks.decimal;
    }
    return Point;
}

bool isUtf8LocaleName(std::string_view localeName)
{
    // A name without a codeset counts as not UTF-8, even where it names a territory, such as
    // "de_DE".
    const size_t dot = localeName.find('.');
    if (dot == std::string_view::npos)
        return false;
    std::string codeset;
    // Takes what lies between the point and the modifier: in "de_DE.UTF-8@euro" the point is at 5
    // and the @ at 11, so 11 - 5 - 1 = 5 characters. Without an @ the count becomes huge and
    // substr cuts it at the end of the name.
    for (const char c : localeName.substr(dot + 1, localeName.find('@') - dot - 1)) {
        // Hyphens are dropped and letters lowered, so that "UTF-8", "utf8" and "Utf-8" all compare
        // equal below.
        if (c != '-')
            codeset.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return codeset == "utf8";
}

UserLocale userLocale(EnvironmentLookup lookup)
{
    UserLocale locale;
    locale.language = languageOf(langCodeOf(userLangId(lookup)));
    NumberMarks marks = numberMarksOf(localeNameFor("LC_NUMERIC", lookup));
    for (const LanguageMarks &own : OwnMarks) {
        // Marks that already have the language's decimal mark stay whole, so German words with
        // French numbers keep the narrow space. German with "en_US" numbers starts from point and
        // comma; the decimal mark becomes the comma, and the thousands mark, now the same, becomes
        // the point. With "de_CH" the apostrophe clashes with neither and stays.
        if (own.language == locale.language && marks.decimal != own.marks.decimal) {
            marks.decimal = own.marks.decimal;
            // A thousands mark that now reads as the decimal mark gives way to the language's.
            if (marks.thousands == Point || marks.thousands == Comma)
                marks.thousands = own.marks.thousands;
        }
    }
    locale.decimalMark = marks.decimal;
    locale.thousandsMark = marks.thousands;
    // The character set has its own category, so LC_CTYPE can differ from the names that chose
    // language and marks.
    locale.utf8 = isUtf8LocaleName(localeNameFor("LC_CTYPE", lookup));
    return locale;
}

std::string asciiForm(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    // The index moves by whole characters, and by at least one byte, so the loop ends on malformed
    // input too. "10 kΩ" becomes "10 kohm".
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(utf8[i++]);
            continue;
        }
        // A byte that begins no character is one question mark.
        const size_t length = std::max<size_t>(utf8::sequenceLength(utf8.substr(i)), 1);
        // After a malformed lead byte this is a single byte that matches no table key, so a
        // sequence cut short after two bytes gives two question marks.
        const std::string_view character = utf8.substr(i, length);
        const auto form = std::find_if(AsciiForms.begin(), AsciiForms.end(),
                                       [&](const AsciiForm &f) { return f.utf8 == character; });
        out.append(form == AsciiForms.end() ? "?" : form->ascii);
        i += length;
    }
    return out;
}

std::string inCharset(std::string_view utf8, const UserLocale &locale)
{
    return locale.utf8 ? std::string(utf8) : asciiForm(utf8);
}

} // namespace tavrel
