#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Golden answers of the tavrel command: the real program, run as a shell or a script runs it,
with no display, for every command in both languages. Each row of the table gives the arguments,
the locale, what standard input holds, and the exit status, output and messages expected; JSON
is read by Python's own parser. Then what a script meets beyond the answers: a full disk, a
closed standard output, a reader that goes away while SIGPIPE is ignored, no display or one
that cannot be reached, a locale that is not installed, a terminal without UTF-8.

    golden.py <tavrel program>
"""

import json
import os
import shutil
import select
import signal
import subprocess
import sys
import tempfile

TAVREL = sys.argv[1] if len(sys.argv) > 1 else sys.exit(__doc__)

EN = {"LANG": "en_US.UTF-8"}
DE = {"LANG": "de_DE.UTF-8"}
# LC_ALL outranks LANG for the language as for the separators.
DE_BY_LC_ALL = {"LANG": "en_US.UTF-8", "LC_ALL": "de_DE.UTF-8"}
# German that the C library does not have here: read by its name, as the window reads it.
DE_NOT_INSTALLED = {"LANG": "de_LU.UTF-8"}
# German words with numbers that write a point: the words bring their decimal comma.
DE_WORDS_C_NUMBERS = {"LANG": "de_DE.UTF-8", "LC_NUMERIC": "C"}
DE_SWISS = {"LANG": "de_CH.UTF-8"}
# A terminal without UTF-8.
ASCII = {"LC_ALL": "C"}
DE_LATIN1 = {"LANG": "de_DE"}

READ_1K_EN = """colours: brown black red gold
1 kΩ ±5 %
range: 950 Ω … 1.05 kΩ
standard series: E3, E6, E12, E24, E48, E96, E192
from the other end: not readable — gold cannot be a first digit
"""

READ_47K_DE = """Farbringe: gelb violett rot gold
4,7 kΩ ±5 %
Toleranzbereich: 4,465 kΩ … 4,935 kΩ
Normreihen: E3, E6, E12, E24, E192
vom anderen Ende gelesen: nicht lesbar – Gold kann nicht die erste Ziffer sein
"""

# Without a band count asked for, the part one buys: two digits are 4 bands ±5 %.
BANDS_4K7_EN = """colours: yellow violet red gold
4.7 kΩ ±5 %
tolerance not given: the usual one for 4 bands assumed
range: 4.465 kΩ … 4.935 kΩ
standard series: E3, E6, E12, E24, E192
from the other end: not readable — gold cannot be a first digit
"""

READ_47K_ASCII = """colours: yellow violet red gold
4.7 kohm +/-5 %
range: 4.465 kohm ... 4.935 kohm
standard series: E3, E6, E12, E24, E192
from the other end: not readable - gold cannot be a first digit
"""

BANDS_4K7_FOUR = """colours: yellow violet red gold
4.7 kΩ ±5 %
tolerance not given: the usual one for 4 bands assumed
range: 4.465 kΩ … 4.935 kΩ
standard series: E3, E6, E12, E24, E192
from the other end: not readable — gold cannot be a first digit
"""

NOT_A_COLOUR_PINK = ("“pink” is not a colour; one of: black, brown, red, orange, yellow, green, "
                     "blue, violet, grey, white, silver, gold, or the codes "
                     "BK BN RD OG YE GN BU VT GY WH SR GD")

CHECK_470_EN = """measured 470 Ω: outside 4.465 kΩ … 4.935 kΩ, −90 % from the nominal 4.7 kΩ
readings that fit:
  yellow violet brown gold: 470 Ω ±5 % (red may be brown)
"""

CHECK_4K63_DE = """Messwert 4,63 kΩ
passende Normwerte:
  E12: gelb violett rot silber: 4,7 kΩ ±10 %
  E24: gelb violett rot gold: 4,7 kΩ ±5 %
"""

CHECK_METER_6_DIGITS_EN = """measured 4.63215 kΩ: within 4.465 kΩ … 4.935 kΩ, −1.44 % from the nominal 4.7 kΩ
readings that fit:
  yellow violet red gold: 4.7 kΩ ±5 % (as given)
"""

CHECK_FACTOR_DE = """Messwert 10 MΩ: außerhalb des Toleranzbereichs 4,465 kΩ … 4,935 kΩ, das 2.128-Fache des Nennwerts 4,7 kΩ
keine Lesart passt; passende Normwerte:
  E12: braun schwarz blau silber: 10 MΩ ±10 %
  E24: braun schwarz blau gold: 10 MΩ ±5 %
sonst ist das Bauteil vielleicht beschädigt oder wurde in der Schaltung gemessen
"""

CHECK_NO_STANDARD_PART_EN = """measured 500 GΩ: outside 4.465 kΩ … 4.935 kΩ, 106,382,979 × the nominal 4.7 kΩ
no standard part fits
perhaps the part is damaged, or it was measured in circuit
"""


def reading(colours, ohms, tolerance, low, high, series, tempco=None, link=False):
    return {"colours": colours, "bands": len(colours) if colours else None, "ohms": ohms,
            "tolerance_percent": tolerance, "tempco_ppm_per_K": tempco,
            "min_ohms": low, "max_ohms": high, "standard_in": series, "zero_ohm_link": link}


SMD_47R_EN = """SMD 47R (EIA-96): 3.01 Ω ±1 %
standard series: E48, E96, E192
leaded part: orange black brown silver brown
less likely: SMD 47R (3-digit): 47 Ω ±5 % (usual tolerance, not marked)
  standard series: E3, E6, E12, E24, E192
  leaded part: yellow violet black gold
"""

SMD_4R70_DE = """SMD 4R70 (4-stellig): 4,7 Ω ±1 % (übliche Toleranz, nicht aufgedruckt)
Normreihen: E3, E6, E12, E24, E192
bedrahtetes Bauteil: gelb violett schwarz silber braun
"""


def marking(code, system, ohms, tolerance, assumed, series, colours, low=None, high=None,
            alternatives=(), bar=False, link=False, typed=None):
    """A marking's reading beside the keys of its leaded part's reading; typed: the input, for
    the answer's object (an alternative has none)."""
    answer = {"marking": code, "system": system, "tolerance_assumed": assumed, "bar": bar,
              **reading(colours, ohms, tolerance, low, high, series, link=link)}
    if typed is None:
        return answer
    return {"input": typed, **answer, "alternatives": list(alternatives)}


def smd_refusal(typed, code, message):
    return {"input": typed, "error": {"code": code, "message": message}}


def read(colours, ohms, tolerance, low, high, series, tempco=None, other_end=None,
         reason=None, code=None, typed=None):
    """A reading with what it reads from the other end: a reading, or why there is none;
    typed: the input, for an answer's object."""
    answer = dict(reading(colours, ohms, tolerance, low, high, series, tempco),
                  other_end=other_end, reason=reason, reason_code=code)
    return answer if typed is None else {"input": typed, **answer}


def bands(typed, tolerance_assumed=False, tempco_assumed=False, power_rating=None, **answer):
    return dict({"input": typed, **answer}, tolerance_assumed=tolerance_assumed,
                tempco_assumed=tempco_assumed, power_rating=power_rating)


def refused(text, code, message):
    return {"input": text, "error": {"code": code, "message": message}}


E_ALL = ["E3", "E6", "E12", "E24", "E48", "E96", "E192"]
E24 = ["E3", "E6", "E12", "E24", "E192"]
E24_UP = ["E3", "E6", "E12", "E24"]


# name: (arguments, environment, standard input, exit status, standard output, standard error)
# Output: text exactly, a list of JSON objects (one a line, compared whole), or None for
# nothing. Standard error: a text it must contain, or "" for nothing at all.
CASES = {
    "read_english": (["read", "brown", "black", "red", "gold"], EN, None, 0, READ_1K_EN, ""),
    "read_codes_any_case": (["read", "bn", "BK", "Rd", "GD"], EN, None, 0, READ_1K_EN, ""),
    "read_german": (["read", "gelb", "violett", "rot", "gold"], DE, None, 0, READ_47K_DE, ""),
    "read_german_by_lc_all": (["read", "YE", "VT", "RD", "GD"], DE_BY_LC_ALL, None, 0,
                              READ_47K_DE, ""),
    "read_english_words_german_user": (["read", "yellow", "violet", "red", "gold"], DE, None, 0,
                                       READ_47K_DE, ""),
    "read_json": (["--json", "read", "yellow", "violet", "red", "gold"], EN, None, 0, [
        read(["yellow", "violet", "red", "gold"], 4700, 5, 4465, 4935, E24,
             reason="gold cannot be a first digit", code="not_a_first_digit",
             typed="yellow violet red gold")], ""),
    "read_json_german_reason": (["read", "YE", "VT", "RD", "GD", "--json"], DE, None, 0, [
        read(["yellow", "violet", "red", "gold"], 4700, 5, 4465, 4935, E24,
             reason="Gold kann nicht die erste Ziffer sein", code="not_a_first_digit",
             typed="YE VT RD GD")], ""),
    "read_json_six_bands_other_end": (
        ["--json", "read", "red", "red", "black", "black", "brown", "blue"], EN, None, 0, [
            read(["red", "red", "black", "black", "brown", "blue"], 220, 1, 217.8, 222.2,
                 E24_UP, tempco=10,
                 other_end=reading(["blue", "brown", "black", "black", "red", "red"], 610, 2,
                                   597.8, 622.2, [], tempco=50),
                 typed="red red black black brown blue")], ""),
    "read_json_below_one_ohm": (["--json", "read", "red", "red", "silver", "silver"], EN, None,
                                0, [read(["red", "red", "silver", "silver"], 0.22, 10, 0.198,
                                         0.242, E24_UP, reason="silver cannot be a first digit",
                                         code="not_a_first_digit",
                                         typed="red red silver silver")], ""),
    "read_too_few_colours": (["read", "red", "red"], EN, None, 1, None,
                             "3 to 6 colours are needed, not 2"),
    "read_not_a_colour": (["read", "red", "pink", "red"], EN, None, 1, None,
                          "“pink” is not a colour"),
    "read_colour_not_in_its_row_german": (["read", "rot", "rot", "rot", "gelb"], DE, None, 1,
                                          None, "Gelb kann nicht die Toleranz sein"),
    "bands_fewest": (["bands", "4k7"], EN, None, 0, BANDS_4K7_EN, ""),
    # The part one buys: two digits 4 bands ±5 %, three 5 bands ±1 %; 20 % typed is 3 bands.
    "bands_json": (["bands", "--json", "4,7k", "475R", "4k7", "20%"], EN, None, 0, [
        bands("4,7k", tolerance_assumed=True,
              **read(["yellow", "violet", "red", "gold"], 4700, 5, 4465, 4935, E24,
                     reason="gold cannot be a first digit", code="not_a_first_digit")),
        bands("475R", tolerance_assumed=True,
              **read(["yellow", "violet", "green", "black", "brown"], 475, 1, 470.25, 479.75,
                     ["E96", "E192"], reason="yellow cannot be a tolerance",
                     code="not_a_tolerance")),
        bands("4k7 20%", **read(["yellow", "violet", "red"], 4700, 20, 3760, 5640, E24,
                                other_end=reading(["red", "violet", "yellow"], 270000, 20, 216000,
                                                  324000, ["E12", "E24"])))], ""),
    "bands_count_three_asked": (["bands", "--bands", "3", "--json", "4k7"], EN, None, 0, (
        "subset", [{"input": "4k7", "bands": 3, "tolerance_percent": 20,
                    "tolerance_assumed": False}]), ""),
    "bands_count_asked": (["bands", "--bands", "5", "--json", "4k7"], EN, None, 0, [
        bands("4k7", tolerance_assumed=True,
              **read(["yellow", "violet", "black", "brown", "brown"], 4700, 1, 4653, 4747, E24,
                     reason="yellow cannot be a tolerance", code="not_a_tolerance"))], ""),
    "bands_count_too_small": (["bands", "--bands=3", "4k75"], EN, None, 1, None,
                              "“4k75” does not fit the band count --bands asks for"),
    "bands_one_refused_others_answered": (["bands", "4x7", "4k7"], EN, None, 1, BANDS_4K7_EN,
                                          "“4x7”: "),
    "stdin_text": (["read", "-"], EN,
                   "brown black red gold\nred red\nyellow violet red gold\n", 1,
                   "\t".join(READ_1K_EN.splitlines()) + "\n"
                   + "error: 3 to 6 colours are needed, not 2\n"
                   + "colours: yellow violet red gold\t4.7 kΩ ±5 %\t"
                   "range: 4.465 kΩ … 4.935 kΩ\t"
                   "standard series: E3, E6, E12, E24, E192\t"
                   "from the other end: not readable — gold cannot be a first digit\n", ""),
    "stdin_json_lines_german": (["--json", "bands", "-"], DE, "4k7\n4,7 x\r\n2.2 M 20 %\n", 1, [
        bands("4k7", tolerance_assumed=True,
              **read(["yellow", "violet", "red", "gold"], 4700, 5, 4465, 4935, E24,
                     reason="Gold kann nicht die erste Ziffer sein", code="not_a_first_digit")),
        refused("4,7 x", "not_a_value",
                "„x“ ist weder Wert noch Toleranz noch TK"),
        bands("2.2 M 20 %",
              **read(["red", "red", "green"], 2200000, 20, 1760000, 2640000, E24_UP,
                     other_end=reading(["green", "red", "red"], 5200, 20, 4160, 6240, []))),
    ], ""),
    # No band marks a power rating: the bands are set and the rating said to be left out.
    "bands_power_rating": (["bands", "4k7 5% 1/4W"], DE, None, 0,
                           "CONTAINS:„1/4W“ weggelassen: Kein Ring gibt die Belastbarkeit an\n", ""),
    "bands_power_rating_json": (["bands", "--json", "4k7J 250mW", "1k"], EN, None, 0, (
        "subset", [{"ohms": 4700, "tolerance_percent": 5, "power_rating": "250mW"},
                   {"ohms": 1000, "power_rating": None}]), ""),
    "bands_typed_tolerance": (["bands", "--json", "4k7J"], EN, None, 0, [
        bands("4k7J", **read(["yellow", "violet", "red", "gold"], 4700, 5, 4465, 4935, E24,
                     reason="gold cannot be a first digit", code="not_a_first_digit"))], ""),
    # A meter's reading in several words, before the colours; a word that is no colour and
    # makes no reading stays the colours' fault.
    "check_meter_in_words": (["check", "-"], EN,
                             "4,632 kΩ YE VT RD GD\n4632 ohm yellow violet red gold\n"
                             "470 pink red red\n", 1,
                             ("measured 4.632 kΩ: within 4.465 kΩ … 4.935 kΩ, −1.45 % from the "
                              "nominal 4.7 kΩ\treadings that fit:\t  yellow violet red gold: "
                              "4.7 kΩ ±5 % (as given)\n") * 2
                             + "error: " + NOT_A_COLOUR_PINK + "\n", ""),
    # No colours given is no reading, on 3 bands too, whose start colours would read 0 Ω.
    "check_no_colours_three_bands": (["check", "--bands", "3", "4632"], EN, None, 0,
                                     "measured 4.632 kΩ\nstandard parts that fit:\n"
                                     "  E6: yellow violet red: 4.7 kΩ ±20 %\n", ""),
    "check_misread_multiplier": (["check", "470", "yellow", "violet", "red", "gold"], EN, None, 0,
                                 CHECK_470_EN, ""),
    "check_standard_parts_german": (["check", "4,63k"], DE, None, 0, CHECK_4K63_DE, ""),
    "check_json": (["--json", "check", "470", "YE", "VT", "RD", "GD"], EN, None, 0, [{
        "input": "470 YE VT RD GD", "verdict": "misread", "measured_ohms": 470,
        "reading": read(["yellow", "violet", "red", "gold"], 4700, 5, 4465, 4935, E24,
                        reason="gold cannot be a first digit", code="not_a_first_digit"),
        "in_range": False, "deviation_percent": -90,
        "fits": [dict(read(["yellow", "violet", "brown", "gold"], 470, 5, 446.5, 493.5, E24,
                           reason="gold cannot be a first digit", code="not_a_first_digit"),
                      from_other_end=False, misread={"band": 3, "seen": "red", "truly": "brown"})],
        "standard_parts": []}], ""),
    # A byte order mark that begins a file is no part of its first line.
    "stdin_byte_order_mark": (["read", "-"], EN, "\ufeffred red red\n", 0,
                              "CONTAINS:colours: red red red\t2.2 kΩ ±20 %\t", ""),
    "check_stdin_refused_line": (["check", "-"], EN, "470 yellow violet red gold\nx\n", 1,
                                 "\t".join(CHECK_470_EN.splitlines()) + "\n"
                                 + "error: “x”: not a meter reading; type it as the meter shows "
                                 "it: 4.632k, 179.16 or OL\n", ""),
    # What a meter shows: any number of digits a meter has, prefix, blank and unit, OL.
    "check_meter_six_digits": (["check", "4.63215k", "yellow", "violet", "red", "gold"], EN,
                               None, 0, CHECK_METER_6_DIGITS_EN, ""),
    "check_meter_comma_prefix_unit_german": (
        ["check", "4,632 kΩ", "gelb", "violett", "rot", "gold"], DE, None, 0,
        "Messwert 4,632 kΩ: im Toleranzbereich 4,465 kΩ … 4,935 kΩ, −1,45 % vom Nennwert 4,7 kΩ\n"
        "passende Lesarten:\n  gelb violett rot gold: 4,7 kΩ ±5 % (wie angegeben)\n", ""),
    "check_factor_german": (["check", "10M", "gelb", "violett", "rot", "gold"], DE, None, 0,
                            CHECK_FACTOR_DE, ""),
    "check_no_standard_part": (["check", "500G", "yellow", "violet", "red", "gold"], EN, None, 0,
                               CHECK_NO_STANDARD_PART_EN, ""),
    "check_short": (["check", "0", "yellow", "violet", "red", "gold"], EN, None, 0,
                    "measured 0 Ω: outside 4.465 kΩ … 4.935 kΩ, −100 % from the nominal 4.7 kΩ\n"
                    "a short or a zero-ohm link\n", ""),
    "check_open_german": (["check", "O.L", "gelb", "violett", "rot", "gold"], DE, None, 0,
                          "Messwert OL: das Bauteil ist unterbrochen oder der Messbereich zu "
                          "klein\n", ""),
    # A meter groups no thousands: one mark is a decimal mark, a full stop or a comma.
    "check_meter_mark_is_decimal": (["check", "179.161", "brown", "grey", "brown", "gold"], EN,
                                    None, 0,
                                    "measured 179.161 Ω: within 171 Ω … 189 Ω, −0.47 % from the "
                                    "nominal 180 Ω\nreadings that fit:\n"
                                    "  brown grey brown gold: 180 Ω ±5 % (as given)\n", ""),
    "check_thousandfold_german": (
        ["check", "4,632", "gelb", "violett", "rot", "gold"], DE, None, 0,
        "Messwert 4,632 Ω: außerhalb des Toleranzbereichs 4,465 kΩ … 4,935 kΩ, 1.000-mal kleiner "
        "als der Nennwert 4,7 kΩ: Steht das Messgerät auf kΩ?\n"
        "keine Lesart passt; passende Normwerte:\n"
        "  E12: gelb violett gold silber: 4,7 Ω ±10 %\n  E24: gelb violett gold gold: 4,7 Ω ±5 %\n"
        "sonst ist das Bauteil vielleicht beschädigt oder wurde in der Schaltung gemessen\n", ""),
    # A zero-ohm link has no tolerance, whatever its tolerance band shows.
    "read_zero_ohm_link": (["read", "black", "black", "black", "gold"], EN, None, 0,
                           "colours: black black black gold\n0 Ω\nzero-ohm link, in no series\n"
                           "from the other end: not readable — gold cannot be a first digit\n",
                           ""),
    "check_zero_ohm_link": (["check", "0.02", "black", "black", "black", "gold"], EN, None, 0,
                            "measured 0.02 Ω\nreadings that fit:\n"
                            "  black black black gold: 0 Ω, zero-ohm link (as given)\n", ""),
    # Nothing measured, nothing in or out of range.
    "check_open_and_short_not_in_range": (["--json", "check", "-"], EN,
                                          "OL red red red gold\n0 red red red gold\n", 0,
                                          ("subset", [{"verdict": "open", "in_range": None},
                                                      {"verdict": "short", "in_range": None}]),
                                          ""),
    "check_open_json": (["--json", "check", "OL"], EN, None, 0, [{
        "input": "OL", "verdict": "open", "measured_ohms": None, "reading": None, "in_range": None, "deviation_percent": None,
        "fits": [], "standard_parts": []}], ""),
    "check_meter_ten_digits": (["check", "1234567891"], EN, None, 1, None,
                               "“1234567891”: more than a meter shows (at most nine digits"),
    "smd_two_readings": (["smd", "47r"], EN, None, 0, SMD_47R_EN, ""),
    "smd_german": (["smd", "4R70"], DE, None, 0, SMD_4R70_DE, ""),
    # A marking's answer holds the keys of its leaded part's reading, the range among them; a
    # zero-ohm link has no tolerance, as "read black" has none.
    "smd_json_every_system": (["smd", "--json", "01C", "472", "1002", "0", "02Z", "_102"], EN,
                              None, 0, ("subset", [
        marking("01C", "EIA-96", 10000, 1, False, E_ALL,
                ["brown", "black", "black", "red", "brown"], 9900, 10100, typed="01C"),
        marking("472", "3-digit", 4700, 5, True, E24, ["yellow", "violet", "red", "gold"],
                4465, 4935, typed="472"),
        marking("1002", "4-digit", 10000, 1, True, E_ALL,
                ["brown", "black", "black", "red", "brown"], 9900, 10100, typed="1002"),
        marking("0", "3-digit", 0, None, False, [], ["black"], link=True, typed="0"),
        marking("02Z", "EIA-96", 0.102, 1, False, ["E96", "E192"], None, 0.10098, 0.10302,
                typed="02Z"),
        marking("102", "3-digit", 1000, 1, False, E_ALL, ["brown", "black", "red", "brown"],
                990, 1010, bar=True, typed="_102"),
    ]), ""),
    "smd_json_alternative": (["--json", "smd", "68R"], EN, None, 0, ("subset", [
        marking("68R", "EIA-96", 4.99, 1, False, ["E96", "E192"],
                ["yellow", "white", "white", "silver", "brown"], 4.9401, 5.0399, typed="68R",
                alternatives=[marking("68R", "3-digit", 68, 5, True, ["E6", "E12", "E24"],
                                      ["blue", "grey", "black", "gold"], 64.6, 71.4)]),
    ]), ""),
    "zero_ohm_link_alike": (["--json", "read", "black"], EN, None, 0, [
        read(["black"], 0, None, None, None, [], typed="black") | {"zero_ohm_link": True}], ""),
    # A value of 0 is the link too: one black band, no tolerance assumed and none taken.
    "zero_ohm_link_from_a_value": (["--json", "bands", "0R", "0", "0R0", "0R", "1%"], EN, None, 1,
                                   [bands(v, **read(["black"], 0, None, None, None, []))
                                    | {"zero_ohm_link": True} for v in ("0R", "0", "0R0")]
                                   + [refused("0R 1%", "zero_ohm_link_tolerance",
                                              "“0R 1%”: a zero-ohm link has no tolerance or "
                                              "coefficient; give 0 alone")], ""),
    "zero_ohm_link_from_a_value_text": (["bands", "0R"], DE, None, 0,
                                        "Farbringe: schwarz\n0 Ω\nNull-Ohm-Brücke, in keiner "
                                        "Normreihe\n", ""),
    "check_zero_ohm_link_one_band": (["check", "0.03", "schwarz"], DE, None, 0,
                                     "CONTAINS:\n  schwarz: 0 Ω", ""),
    "check_zero_ohm_link_one_band_json": (["--json", "check", "0.03", "black"], EN, None, 0,
                                          ("subset", [{"fits": [{"colours": ["black"],
                                                                 "bands": 1}]}]), ""),
    "zero_ohm_link_three_bands": (["--json", "read", "BK", "BK", "BK"], EN, None, 0, (
        "subset", [{"ohms": 0, "tolerance_percent": None, "zero_ohm_link": True}]), ""),
    # Every word belongs to an input: a tolerance, coefficient or power rating to the value
    # before it, in one word or two; a rating is never a tolerance letter (W is ±0.05 %).
    "bands_words_belong_to_the_value_before": (
        ["--json", "bands", "10k", "1%", "4k7", "J", "4k7", "1/4", "W", "4k7", "0.25", "W",
         "4k7", "250mW", "1k", "0.25W"], EN, None, 0, ("subset", [
            {"input": "10k 1%", "tolerance_percent": 1, "power_rating": None},
            {"input": "4k7 J", "tolerance_percent": 5},
            {"input": "4k7 1/4 W", "tolerance_percent": 5, "power_rating": "1/4 W"},
            {"input": "4k7 0.25 W", "tolerance_percent": 5, "power_rating": "0.25 W"},
            {"input": "4k7 250mW", "power_rating": "250mW"},
            {"input": "1k 0.25W", "ohms": 1000, "power_rating": "0.25W"}]), ""),
    "bands_rating_alone_is_no_value": (["--json", "bands", "-"], EN, "0.25 W\n2W\n0.25 W 1W\n",
                                       1, ("subset", [
        {"input": "0.25 W", "error": {"code": "power_without_value"}},
        {"input": "2W", "error": {"code": "power_without_value"}},
        {"input": "0.25 W 1W", "error": {"code": "power_without_value"}}]), ""),
    # Arguments group as a line does: a rating alone is refused as one, not read as 0.25 Ω.
    "bands_rating_alone_in_arguments": (["--json", "bands", "0.25", "W", "4k7", "2", "W"], EN,
                                        None, 1, ("subset", [
        {"input": "0.25 W", "error": {"code": "power_without_value"}},
        {"input": "4k7 2 W", "ohms": 4700, "power_rating": "2 W"}]), ""),
    "bands_rating_is_no_second_part": (["bands", "4k7", "0.25", "W"], EN, None, 0,
                                       "CONTAINS:“0.25 W” left out", ""),
    # A meter shows no tolerance: refused, not dropped.
    "check_tolerance_refused": (["--json", "check", "10k", "1%"], EN, None, 1, [
        refused("10k 1%", "not_measured", "“1%”: a meter shows no tolerance, coefficient or "
                "power rating; give the measured value alone")], ""),
    "check_open_tolerance_refused": (["--json", "check", "OL", "5%", "red", "red", "red"], EN,
                                     None, 1, ("subset", [{"input": "OL 5% red red red", "error": {
                                         "code": "not_measured"}}]), ""),
    "check_tolerance_refused_german": (["check", "4,7k", "J", "gelb", "violett", "rot"], DE, None,
                                       1, None, "„J“: ein Messgerät zeigt keine Toleranz"),
    # One verdict a script can switch on, for every kind of answer.
    "check_verdicts": (["--json", "check", "-"], EN,
                       "4.7k YE VT RD GD\n470 YE VT RD GD\n4.7k RD VT YE\n10M YE VT RD GD\n"
                       "500G YE VT RD GD\n0 YE VT RD GD\nOL YE VT RD GD\n4632\n0.05 BK\n", 0,
                       ("subset", [{"verdict": v} for v in (
                           "within", "misread", "other_end", "outside", "no_standard_part",
                           "short", "open", "standard_part", "within")]), ""),
    # GNU habits.
    "short_options_combined": (["-hV"], EN, None, 0, "CONTAINS:read COLOUR...", ""),
    "long_option_abbreviated": (["--vers"], EN, None, 0, "CONTAINS:tavrel 1.0.0\n", ""),
    "long_options_abbreviated_with_values": (["bands", "--js", "--ban=3", "4k7"], EN, None, 0,
                                             ("subset", [{"bands": 3}]), ""),
    "option_takes_no_value": (["--version=1"], EN, None, 2, None,
                              "tavrel: “--version” takes no value\n"),
    "option_takes_no_value_german": (["--js=1", "read", "red", "red", "red"], DE, None, 2, None,
                                     "tavrel: „--js“ erwartet keinen Wert\n"),
    "option_value_missing": (["bands", "4k7", "--bands"], EN, None, 2, None,
                             "--bands needs a band count"),
    "unknown_letter_among_short_options": (["read", "-Vx", "red"], EN, None, 0,
                                           "CONTAINS:tavrel 1.0.0", ""),
    # Invisible characters are no part of a word; every Unicode space is a blank.
    "invisible_and_unicode_spaces_in_arguments": (
        ["\ufeff--json", "bands", "4.7\u2009k", "1\u200bk\u00a01%"], EN, None, 0, ("subset", [
            {"input": "4.7 k", "ohms": 4700}, {"input": "1k 1%", "tolerance_percent": 1}]), ""),
    "carriage_return_ending_arguments": (["--json", "smd", "472\r"], EN, None, 0,
                                         ("subset", [{"input": "472", "ohms": 4700}]), ""),
    "invisible_and_unicode_spaces_in_lines": (["--json", "read", "-"], EN,
                                              "red\u2003red\u200b\u3000red\n", 0,
                                              ("subset", [{"ohms": 2200}]), ""),
    # A long input is quoted shortened; JSON carries it whole.
    "long_input_shortened_in_messages": (["bands", "4" * 60], EN, None, 1, None,
                                         "“" + "4" * 40 + "…”: "),
    "long_input_whole_in_json": (["--json", "bands", "4" * 60], EN, None, 1, ("subset", [
        {"input": "4" * 60, "error": {"code": "too_many_digits"}}]), ""),
    "smd_refusals_named": (["smd", "97A", "4R7R", "01G", "109"], EN, None, 1, None,
                           "“01G”: G is not an EIA-96 multiplier"),
    "smd_refusal_german": (["smd", "97A"], DE, None, 1, None,
                           "„97A“: EIA-96-Codes reichen von 01 bis 96"),
    "smd_escape_echoed": (["smd", "4\x1b[2J"], EN, None, 1, None, "“4\\e[2J”: not an SMD"),
    "smd_stdin_json_codes": (["--json", "smd", "-"], EN, "68x\n97a\n4R7R\n01g\n2229\n\n", 1, ("subset", [
        {"input": "68x", "marking": "68X", "ohms": 49.9,
         "colours": ["yellow", "white", "white", "gold", "brown"]},
        smd_refusal("97a", "eia96_index", "“97a”: EIA-96 codes run from 01 to 96"),
        smd_refusal("4R7R", "decimal_marks", "“4R7R”: more than one R as decimal mark"),
        smd_refusal("01g", "not_a_multiplier", "“01g”: G is not an EIA-96 multiplier; those are Z, Y, "
                    "R, X, S, A, B, H, C, D, E and F"),
        smd_refusal("2229", "too_large", "“2229”: above 1 GΩ, beyond the values chip resistors "
                    "are made in"),
        smd_refusal("", "empty", "type a marking, for example 472, 1002 or 01C"),
    ]), ""),
    "smd_with_bands": (["smd", "--bands", "4", "472"], EN, None, 2, None,
                       "--bands goes with bands and check"),
    "help": (["--help"], EN, None, 0, "CONTAINS:read COLOUR...", ""),
    "help_german": (["read", "-h"], DE, None, 0, "CONTAINS:read FARBE...", ""),
    "version": (["-V"], EN, None, 0, "tavrel 1.0.0\n"
                "Copyright (C) 2026 the Tavrel developers\n"
                "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                "This is free software: you are free to change and redistribute it.\n"
                "There is NO WARRANTY, to the extent permitted by law.\n", ""),
    "version_german": (["--version"], DE, None, 0, "CONTAINS:Lizenz GPLv3+", ""),
    # Words people type.
    "read_other_spellings": (["read", "gray", "purple", "red", "gold"], EN, None, 0,
                             "CONTAINS:colours: grey violet red gold\n", ""),
    "read_german_without_umlauts": (["read", "GRUEN", "blau", "weiss", "gold"], DE, None, 0,
                                    "CONTAINS:Farbringe: grün blau weiß gold\n", ""),
    "read_refusal_lists_the_words": (["read", "red", "pink", "red"], EN, None, 1, None,
                                     "tavrel: " + NOT_A_COLOUR_PINK + "\n"),
    "bands_tolerance_typed_apart": (["--json", "bands", "10k", "1%", "4k7", "J", "100k",
                                     "±5 %", "50ppm"], EN, None, 0, ("SUBSET", [
        {"ohms": 10000, "bands": 5, "tolerance_percent": 1, "tolerance_assumed": False},
        {"ohms": 4700, "bands": 4, "tolerance_percent": 5, "tolerance_assumed": False},
        {"ohms": 100000, "bands": 6, "tolerance_percent": 5, "tempco_ppm_per_K": 50,
         "tolerance_assumed": False, "tempco_assumed": False}]), ""),
    # Terminal words: colours in reading order, the usual tolerance said.
    "read_likely_from_the_other_end": (["read", "red", "violet", "yellow"], EN, None, 0,
                                       "CONTAINS:\nlikely: read from the other end\n", ""),
    # A typed ±2 % or finer is a 5-band part (6 with a coefficient); --bands 4 stays 4.
    "bands_fine_tolerance_five_bands": (["--json", "bands", "10k 1%", "10k 2%", "10k 5%",
                                         "10k 0.1% 25ppm"], EN, None, 0, ("subset", [
        {"colours": ["brown", "black", "black", "red", "brown"], "tolerance_assumed": False},
        {"bands": 5, "tolerance_percent": 2}, {"bands": 4, "tolerance_percent": 5},
        {"bands": 6, "tolerance_percent": 0.1, "tempco_ppm_per_K": 25}]), ""),
    "bands_fine_tolerance_four_asked": (["--json", "--bands", "4", "bands", "10k 1%"], EN, None,
                                        0, ("subset", [{"bands": 4, "tolerance_percent": 1}]),
                                        ""),
    "bands_count_assumes_the_usual_tolerance": (["bands", "--bands", "4", "4k7"], EN, None, 0,
                                                BANDS_4K7_FOUR, ""),
    "bands_six_assumes_tolerance_and_coefficient": (
        ["bands", "--json", "--bands", "6", "4k7"], EN, None, 0, ("SUBSET", [
            {"colours": ["yellow", "violet", "black", "brown", "brown", "brown"],
             "tolerance_percent": 1, "tempco_ppm_per_K": 100, "tolerance_assumed": True,
             "tempco_assumed": True}]), ""),
    "bands_six_assumed_said_in_german": (["bands", "--bands", "6", "4k7"], DE, None, 0,
                                         "CONTAINS:\nToleranz und TK nicht angegeben: die "
                                         "üblichen bei 6 Ringen angenommen\n", ""),
    # One JSON line per input, refusals included, in order; nothing on standard error.
    "json_refusals_among_answers": (["--json", "bands", "4k7", "bogus", "999G", "1T"], EN, None,
                                    1, ("SUBSET", [
        {"ohms": 4700},
        refused("bogus", "not_a_value", "“bogus”: not a value; try 470, 4.7k, 4k7 or R22"),
        {"ohms": 999000000000},
        {"input": "1T", "error": {"code": "above_maximum"}}]), ""),
    "json_refusal_of_colours": (["--json", "read", "red", "pink", "red"], EN, None, 1,
                                [refused("red pink red", "not_a_colour", NOT_A_COLOUR_PINK)], ""),
    "json_refusal_codes": (["--json", "check", "-"], DE,
                           "\n470 rot rot\n470 rot rot rot gelb\n470k rot rot rot\n", 1,
                           ("SUBSET", [
        {"input": "", "error": {"code": "empty"}},
        {"input": "470 rot rot", "error": {"code": "colour_count"}},
        {"input": "470 rot rot rot gelb",
         "error": {"code": "colour_not_in_band", "message": "Gelb kann nicht die Toleranz sein"}},
        {"measured_ohms": 470000}]), ""),
    # Input echoed visibly: no escape sequence, no NUL reaches the terminal.
    "control_characters_quoted": (["read", "red", "\x1b]0;x\x07\x7f", "red"], EN, None, 1,
                                  None, "“\\e]0;x\\x07\\x7f” is not a colour"),
    "nul_in_a_line_quoted": (["bands", "-"], EN, "4\x00k7\n", 1,
                             "error: “4\\0k7”: not a value; try 470, 4.7k, 4k7 or R22\n", ""),
    "json_escapes_control_characters": (["--json", "bands", "-"], EN, "\x1b[2J\n", 1,
                                        ("SUBSET", [{"input": "\x1b[2J"}]), ""),
    # One locale rule: German words with a decimal comma, whatever the C library has.
    "german_not_installed": (["read", "gelb", "violett", "rot", "gold"], DE_NOT_INSTALLED, None,
                             0, READ_47K_DE, ""),
    "german_words_c_numbers": (["read", "gelb", "violett", "rot", "gold"], DE_WORDS_C_NUMBERS,
                               None, 0, READ_47K_DE, ""),
    "german_swiss": (["read", "gelb", "violett", "rot", "gold"], DE_SWISS, None, 0, READ_47K_DE,
                     ""),
    "german_check_tolerance_with_comma": (["check", "--bands", "5", "1k"], DE, None, 0,
                                          "CONTAINS:braun schwarz schwarz braun grün: 1 kΩ "
                                          "±0,5 %\n", ""),
    "ascii_terminal": (["read", "YE", "VT", "RD", "GD"], ASCII, None, 0, READ_47K_ASCII, ""),
    "ascii_terminal_messages": (["read", "red", "pink", "red"], ASCII, None, 1, None,
                                "tavrel: \"pink\" is not a colour; one of: black,"),
    "ascii_terminal_german": (["read", "gruen", "blau", "rot", "gold"], DE_LATIN1, None, 0,
                              "CONTAINS:Farbringe: gruen blau rot gold\n5,6 kohm +/-5 %\n", ""),
    "json_stays_utf8_without_utf8": (["--json", "read", "red", "pink", "red"], ASCII, None, 1,
                                     [refused("red pink red", "not_a_colour", NOT_A_COLOUR_PINK)],
                                     ""),
    "unknown_option": (["read", "--colour", "red"], EN, None, 2, None,
                       "unknown option “--colour”"),
    "unknown_option_alone_is_no_window": (["--frob"], EN, None, 2, None, "--frob"),
    "unknown_command_german": (["lies", "rot"], DE, None, 2, None, "unbekannter Befehl „lies“"),
    "missing_input": (["bands"], EN, None, 2, None, "“bands” needs at least one input"),
    "dash_not_alone": (["read", "-", "red"], EN, None, 2, None, "stands alone"),
}


def run(arguments, env, stdin):
    # No display of any kind: the command starts nothing of a window system.
    full = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                         "LANG", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_CTYPE", "LANGUAGE")}
    full.update(env)
    return subprocess.run([TAVREL] + arguments, env=full, input=(stdin or "").encode(),
                          capture_output=True, timeout=30)


def contains(got, want):
    """Whether a JSON value holds every key of want with its value, objects within compared
    the same way."""
    if isinstance(want, dict):
        return isinstance(got, dict) and all(k in got and contains(got[k], v)
                                             for k, v in want.items())
    if isinstance(want, list):
        return (isinstance(got, list) and len(got) == len(want)
                and all(map(contains, got, want)))
    return got == want


# Every reading has these keys, wherever it stands: a script need not ask whether one is there.
READING_KEYS = {"colours", "bands", "ohms", "tolerance_percent", "tempco_ppm_per_K", "min_ohms",
                "max_ohms", "standard_in", "zero_ohm_link"}
ANSWER_KEYS = READING_KEYS | {"other_end", "reason", "reason_code"}


def schema_problems(obj):
    """What an answer's object lacks: the input always; a refusal its code and message; a
    reading, the marking's leaded part and every reading within a measurement all their keys."""
    if "input" not in obj:
        return ["no input"]
    if "error" in obj:
        return [] if set(obj["error"]) == {"code", "message"} else ["error lacks keys"]
    problems = []
    readings = [obj] + obj.get("alternatives", []) if "verdict" not in obj else (
        ([obj["reading"]] if obj["reading"] else []) + obj["fits"] + obj["standard_parts"])
    for r in readings:
        if not ANSWER_KEYS <= set(r):
            problems.append(f"reading lacks {sorted(ANSWER_KEYS - set(r))}")
    return problems


def check(name, case):
    arguments, env, stdin, status, out, err = case
    done = run(arguments, env, stdin)
    stdout, stderr = done.stdout.decode(), done.stderr.decode()
    problems = []
    if done.returncode != status:
        problems.append(f"exit status {done.returncode}, not {status}")
    subset = isinstance(out, tuple)
    if subset:
        out = out[1]
    if out is None:
        if stdout:
            problems.append(f"output where none belongs:\n{stdout}")
    elif isinstance(out, list):
        lines = stdout.splitlines()
        try:
            got = [json.loads(line) for line in lines]
        except json.JSONDecodeError as e:
            got = None
            problems.append(f"not JSON Lines ({e}):\n{stdout}")
        for obj in got or []:
            problems += [f"{p}: {json.dumps(obj)[:200]}" for p in schema_problems(obj)]
        if got is not None and subset:
            if len(got) != len(out) or not all(map(contains, got, out)):
                problems.append("JSON lacks:\n  got  " + "\n       ".join(map(json.dumps, got))
                                + "\n  want " + "\n       ".join(map(json.dumps, out)))
        elif got is not None:
            if got != out:
                problems.append("JSON differs:\n  got  " + "\n       ".join(map(json.dumps, got))
                                + "\n  want " + "\n       ".join(map(json.dumps, out)))
            for obj in got:
                for key in ("ohms", "min_ohms", "max_ohms", "tolerance_percent"):
                    if obj.get(key) is not None and not isinstance(obj[key], (int, float)):
                        problems.append(f"{key} is no JSON number: {obj[key]!r}")
    elif out.startswith("CONTAINS:"):
        if out[len("CONTAINS:"):] not in stdout:
            problems.append(f"output lacks {out[len('CONTAINS:'):]!r}:\n{stdout}")
    elif stdout != out:
        problems.append(f"output differs:\n--- got\n{stdout}--- want\n{out}---")
    if err == "":
        if stderr:
            problems.append(f"messages where none belong:\n{stderr}")
    elif err not in stderr:
        problems.append(f"messages lack {err!r}:\n{stderr}")
    for p in problems:
        print(f"FAIL {name}: {p}")
    if not problems:
        print(f"ok   {name}")
    return not problems


def links_no_window_system():
    """The program's own libraries: none of Qt, X or Wayland is even loaded."""
    dynamic = subprocess.run(["readelf", "-d", TAVREL], capture_output=True, text=True,
                             check=True).stdout
    needed = [line.split("[")[1].rstrip("]") for line in dynamic.splitlines()
              if "(NEEDED)" in line]
    window = [lib for lib in needed if lib.startswith(("libQt", "libX", "libxcb", "libwayland"))]
    print(("ok  " if not window else "FAIL") + f" needed libraries: {', '.join(needed)}")
    return not window


def hands_over_without_arguments():
    """Without arguments the command opens the window from its module, found beside it in a
    build tree; alone in a directory it says so and gives up, with status 127."""
    with tempfile.TemporaryDirectory() as alone:
        command = shutil.copy(TAVREL, alone)
        done = subprocess.run([command], env={"LANG": "de_DE.UTF-8", "DISPLAY": ":0"},
                              capture_output=True, timeout=30)
    stderr = done.stderr.decode()
    ok = done.returncode == 127 and "tavrel-window.so" in stderr and "Fenster" in stderr
    print(("ok  " if ok else "FAIL") + f" no window module: status {done.returncode}, {stderr!r}")
    return ok


def verdict(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    return ok


def clean_env(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM",
                        "LANG", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_CTYPE", "LANGUAGE")}
    env.update(extra)
    return env


def write_errors():
    """Every write checked: a full disk and a closed standard output are errors, said once on
    standard error in the user's language, with exit status 1; a batch stops at the first."""
    results = []
    cases = (("version to a full disk", ["--version"], None, "en_US.UTF-8",
              "tavrel: write error: "),
             ("answer to a full disk, German", ["read", "rot", "rot", "rot"], None,
              "de_DE.UTF-8", "tavrel: Schreibfehler: "),
             ("batch to a full disk", ["read", "-"], b"BN BK RD GD\n" * 100000, "en_US.UTF-8",
              "tavrel: write error: "))
    for what, arguments, stdin, lang, message in cases:
        with open("/dev/full", "wb") as full:
            done = subprocess.run([TAVREL] + arguments, env=clean_env(LANG=lang), input=stdin,
                                  stdout=full, stderr=subprocess.PIPE, timeout=30)
        stderr = done.stderr.decode()
        results.append(verdict(done.returncode == 1 and stderr.startswith(message)
                               and stderr.count("\n") == 1,
                               f"{what}: status {done.returncode}, {stderr!r}"))
    for arguments in (["read", "BN", "BK", "RD", "GD"], ["--help"]):
        done = subprocess.run([TAVREL] + arguments, env=clean_env(LANG="en_US.UTF-8"),
                              stdout=None, stderr=subprocess.PIPE, timeout=30,
                              preexec_fn=lambda: os.close(1))
        stderr = done.stderr.decode()
        results.append(verdict(done.returncode == 1 and stderr.startswith("tavrel: write error: "),
                               f"closed standard output, {arguments[0]}: status "
                               f"{done.returncode}, {stderr!r}"))
    return all(results)


def unreadable_standard_input():
    """A standard input that cannot be read (a directory) says so with the system's reason, in
    the user's language, and the status says an input was not read."""
    results = []
    for lang, message in (("en_US.UTF-8", "tavrel: standard input could not be read: "),
                          ("de_DE.UTF-8", "tavrel: die Standardeingabe ließ sich nicht lesen: ")):
        directory = os.open(tempfile.gettempdir(), os.O_RDONLY | os.O_DIRECTORY)
        try:
            done = subprocess.run([TAVREL, "read", "-"], env=clean_env(LANG=lang),
                                  stdin=directory, capture_output=True, timeout=30)
        finally:
            os.close(directory)
        stderr = done.stderr.decode()
        reason = stderr.removeprefix(message).strip()
        results.append(verdict(done.returncode == 1 and stderr.startswith(message)
                               and len(reason) > 3 and stderr.count("\n") == 1,
                               f"unreadable standard input, {lang}: status {done.returncode}, "
                               f"{stderr!r}"))
    return all(results)


def reader_gone_with_sigpipe_ignored():
    """yes 'BN BK RD GD' | tavrel read - | head -1, with SIGPIPE ignored as services and some
    runtimes start programs: the first write after the reader left ends the batch."""
    signal.signal(signal.SIGPIPE, signal.SIG_IGN)
    yes = subprocess.Popen(["yes", "BN BK RD GD"], stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, restore_signals=False)
    tavrel = subprocess.Popen([TAVREL, "read", "-"], stdin=yes.stdout, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, env=clean_env(LANG="en_US.UTF-8"),
                              restore_signals=False)
    yes.stdout.close()
    first = tavrel.stdout.readline()
    tavrel.stdout.close()
    try:
        status = tavrel.wait(timeout=20)
    except subprocess.TimeoutExpired:
        tavrel.kill()
        status = "still running after 20 s"
    yes.kill()
    yes.wait()
    stderr = tavrel.stderr.read().decode()
    tavrel.stderr.close()
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    return verdict(first.startswith(b"colours: brown black red gold\t") and status == 1
                   and stderr.startswith("tavrel: write error: "),
                   f"reader gone, SIGPIPE ignored: status {status}, {stderr!r}")


def answers_each_line_at_once():
    """A program that feeds a batch one line at a time waits for each answer before the next
    line: every answer comes out while its reader waits, also when lines arrive two at once."""
    # Unbuffered, so that select sees what readline has not taken yet.
    tavrel = subprocess.Popen([TAVREL, "read", "-"], stdin=subprocess.PIPE,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, bufsize=0,
                              env=clean_env(LANG="en_US.UTF-8"))
    got = []
    try:
        for feed in (b"BN BK RD GD\n", b"YE VT RD GD\nRD RD RD\n", b"OG OG BN\n"):
            tavrel.stdin.write(feed)
            tavrel.stdin.flush()
            for _ in range(feed.count(b"\n")):
                ready, _, _ = select.select([tavrel.stdout], [], [], 20)
                got.append(tavrel.stdout.readline().split(b"\t")[0] if ready else b"(none)")
    finally:
        tavrel.stdin.close()
        status = tavrel.wait(timeout=20)
        tavrel.stdout.close()
        tavrel.stderr.close()
    want = [b"colours: brown black red gold", b"colours: yellow violet red gold",
            b"colours: red red red", b"colours: orange orange brown"]
    return verdict(got == want and status == 0, f"one line at a time: {got}, status {status}")


def no_display():
    """Started without a command where no window can open: one line in the user's language and
    status 1, neither Qt's abort nor a core; for no display named and for one that cannot be
    reached (the window module, beside the command in the build tree, says so itself)."""
    results = []
    cases = (("no display named", {}, "en_US.UTF-8",
              "tavrel: no display to open the window on; “tavrel --help” for the terminal\n"),
             ("no display named, German", {}, "de_DE.UTF-8",
              "tavrel: kein Display, um das Fenster zu öffnen; „tavrel --help“ für das "
              "Terminal\n"),
             ("X display not reached", {"DISPLAY": ":97"}, "en_US.UTF-8",
              "tavrel: no display to open the window on; “tavrel --help” for the terminal\n"),
             ("Wayland display not reached",
              {"WAYLAND_DISPLAY": "tavrel-none", "QT_QPA_PLATFORM": "wayland",
               "XDG_RUNTIME_DIR": tempfile.gettempdir()}, "C",
              "tavrel: no display to open the window on; \"tavrel --help\" for the terminal\n"))
    # A display that is named is tried by the window module, which a build of the model alone
    # (TAVREL_GUI=OFF) does not have.
    module = os.path.join(os.path.dirname(TAVREL), "tavrel-window.so")
    if not os.path.exists(module):
        cases = tuple(c for c in cases if not c[1])
    for what, display, lang, message in cases:
        done = subprocess.run([TAVREL], env=clean_env(LANG=lang, **display),
                              capture_output=True, timeout=60)
        stderr = done.stderr.decode()
        results.append(verdict(done.returncode == 1 and stderr == message,
                               f"{what}: status {done.returncode}, {stderr!r}"))
    return all(results)


def messages_start_lower_case():
    """After "tavrel: " a message goes on as a clause: a lower-case word, a number or the
    quoted input, in both languages, for every kind of refusal."""
    refusals = (["bands", "bogus"], ["bands", "4k7", "1/4V"], ["bands", "1T"],
                ["bands", "1,000"], ["bands", "4E7"], ["bands", "4k7 3%"],
                ["bands", "4k7 1% 30ppm"], ["bands", "0.001"], ["check", "1234567891"],
                ["check", "x"], ["read", "red"], ["read", "rd", "xx", "rd"], ["smd", "97a"],
                ["smd", "9999"], ["frob"], ["read"])
    results = []
    for lang in ("en_US.UTF-8", "de_DE.UTF-8"):
        for arguments in refusals:
            done = subprocess.run([TAVREL] + arguments, env=clean_env(LANG=lang),
                                  capture_output=True, timeout=30)
            first = done.stderr.decode().split("\n")[0]
            rest = first.removeprefix("tavrel: ")
            ok = first.startswith("tavrel: ") and (rest[:1].islower() or rest[:1].isdigit()
                                                   or rest[:1] in "“„-")
            results.append(verdict(ok, f"{lang} {' '.join(arguments)}: {first!r}"))
    return all(results)


def help_fits_80_columns():
    results = []
    for lang in ("en_US.UTF-8", "de_DE.UTF-8"):
        done = subprocess.run([TAVREL, "--help"], env=clean_env(LANG=lang), capture_output=True,
                              timeout=30)
        widest = max(len(line) for line in done.stdout.decode().splitlines())
        results.append(verdict(done.returncode == 0 and widest <= 80,
                               f"--help in {lang}: widest line {widest} columns"))
    return all(results)


def main():
    results = [check(name, case) for name, case in CASES.items()]
    results.append(links_no_window_system())
    results.append(hands_over_without_arguments())
    results.append(write_errors())
    results.append(reader_gone_with_sigpipe_ignored())
    results.append(unreadable_standard_input())
    results.append(answers_each_line_at_once())
    results.append(no_display())
    results.append(help_fits_80_columns())
    results.append(messages_start_lower_case())
    failed = results.count(False)
    print(f"{len(results) - failed} of {len(results)} passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
