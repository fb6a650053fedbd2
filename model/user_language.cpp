// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/user_language.h"

#include <algorithm>
#include <array>
#include <string>

namespace tavrel {

namespace {

// Splits a locale name into language and territory, maps both through constant tables and packs
// the two numbers into one 16-bit identifier. userLangId finds the name through the lookup it is
// handed and passes it to langIdFromLocaleName; langCodeOf then reduces an identifier to its low
// byte. Only German and English tell territories apart, while the other listed languages get the
// default sublanguage. No state is kept between calls.
constexpr uint16_t SublangDefault = 0x01;
constexpr uint16_t GermanPrimary = 0x07;

// The primary number must stay below 0x400, or it would run into the sublanguage bits. Primary
// 0x07 with sublanguage 0x02 gives 0x0800 | 0x07 = 0x0807.
constexpr uint16_t makeLangId(uint16_t primary, uint16_t sub)
{
    return static_cast<uint16_t>((sub << 10) | primary);
}

struct Primary
{
    std::string_view code;
    uint16_t id;
};

// ISO 639-1 code -> primary language identifier.
constexpr std::array<Primary, 30> PrimaryLanguages { {
    { "ar", 0x01 }, { "bg", 0x02 }, { "ca", 0x03 }, { "zh", 0x04 }, { "cs", 0x05 }, { "da", 0x06 },
    { "de", 0x07 }, { "el", 0x08 }, { "en", 0x09 }, { "es", 0x0A }, { "fi", 0x0B }, { "fr", 0x0C },
    { "he", 0x0D }, { "hu", 0x0E }, { "is", 0x0F }, { "it", 0x10 }, { "ja", 0x11 }, { "ko", 0x12 },
    { "nl", 0x13 }, { "nb", 0x14 }, { "pl", 0x15 }, { "pt", 0x16 }, { "ro", 0x18 }, { "ru", 0x19 },
    { "hr", 0x1A }, { "sk", 0x1B }, { "sv", 0x1D }, { "th", 0x1E }, { "tr", 0x1F }, { "hi", 0x39 },
} };

struct Sublanguage
{
    std::string_view territory;
    uint16_t id;
};

constexpr std::array<Sublanguage, 5> GermanTerritories { {
    { "DE", 0x01 },
    { "CH", 0x02 },
    { "AT", 0x03 },
    { "LU", 0x04 },
    { "LI", 0x05 },
} };

constexpr std::array<Sublanguage, 6> EnglishTerritories { {
    { "US", 0x01 },
    { "GB", 0x02 },
    { "AU", 0x03 },
    { "CA", 0x04 },
    { "NZ", 0x05 },
    { "IE", 0x06 },
} };

struct Alias
{
    std::string_view name;
    std::string_view territory;
};

// glibc's locale.alias names for German, both de_DE there.
constexpr std::array<Alias, 2> GermanAliases { {
    { "deutsch", "DE" },
    { "german", "DE" },
} };

// An empty or unlisted territory falls back to the default, so "de" and "de_BE" both end as
// 0x0407. The comparison is exact: "de_ch" does not find CH.
template<size_t N>
uint16_t sublanguage(const std::array<Sublanguage, N> &table, std::string_view territory)
{
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const Sublanguage &s) { return s.territory == territory; });
    return it == table.end() ? SublangDefault : it->id;
}

} // namespace

uint16_t langIdFromLocaleName(std::string_view name)
{
    constexpr uint16_t English = makeLangId(0x09, SublangDefault);
    // language[_territory][.codeset][@modifier]
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX")
        return English;

    const size_t underscore = base.find('_');
    std::string language(base.substr(0, underscore));
    // Lowers A to Z by hand, so that the result does not depend on the C locale in force.
    std::transform(language.begin(), language.end(), language.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    const std::string_view territory =
        underscore == std::string_view::npos ? std::string_view() : base.substr(underscore + 1);

    // glibc looks aliases up regardless of case, as the language is here.
    for (const Alias &a : GermanAliases) {
        // An alias counts only without a territory: "german_CH" matches nothing in this function
        // and ends as 0.
        if (underscore == std::string_view::npos && a.name == language)
            return makeLangId(GermanPrimary, sublanguage(GermanTerritories, a.territory));
    }
    if (language == "de")
        return makeLangId(GermanPrimary, sublanguage(GermanTerritories, territory));
    if (language == "en")
        return makeLangId(0x09, sublanguage(EnglishTerritories, territory));
    // The table has Norwegian under "nb" alone, so the other two codes are folded into it before
    // the search and give 0x0414.
    if (language == "no" || language == "nn")
        language = "nb";
    for (const Primary &p : PrimaryLanguages) {
        if (p.code == language)
            return makeLangId(p.id, SublangDefault);
    }
    // A language we have no identifier for: neutral, which is not German.
    return makeLangId(0x00, 0x00);
}

uint16_t userLangId(EnvironmentLookup lookup)
{
    for (const char *variable : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
        const char *value = lookup(variable);
        // An empty variable is passed over like an unset one: with LC_ALL empty, LC_MESSAGES unset
        // and LANG "de_AT" the result is 0x0C07.
        if (value && *value)
            return langIdFromLocaleName(value);
    }
    return langIdFromLocaleName("C");
}

std::string langCodeOf(uint16_t langId)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    // High nibble first: 0x0409 gives 0 and then 9, hence "09".
    return { Hex[(langId >> 4) & 0xF], Hex[langId & 0xF] };
}

} // namespace tavrel
