// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_texts.h"

namespace tavrel::cli {

namespace {

// Holds two constant tables of message text, one per language, and a lookup that hands callers the
// table for theirs. Both fill the same struct by position, so entry n must mean the same in each.
// Every member is a string view, so two swapped entries still compile and merely show the wrong
// message. Adjacent literals join: the help is one entry running to the first comma, and a comma
// lost later would merge two messages, shift those after them and leave the last empty. Blanks at
// an entry's edge separate it from the word joined there, as in "unknown command " before a quoted
// word.
constexpr CliTexts English {
    "Usage: tavrel [COMMAND [OPTION]... INPUT...]\n"
    "Decodes the colour bands of leaded resistors. Without a command it opens the window.\n"
    "\n"
    "Commands:\n"
    "  read COLOUR...              3 to 6 colours in reading order: the reading and its\n"
    "                              details\n"
    "  bands VALUE...              the colours of a value typed as in the window (4k7,\n"
    "                              \"4.7 k\", 470R), for the fewest bands that show it\n"
    "  check MEASURED [COLOUR...]  which readings fit a measured value\n"
    "\n"
    "Options:\n"
    "  --bands N      bands and check: N bands (3 to 6)\n"
    "  --json         one JSON object per answer\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "A single \"-\" in place of the inputs reads one input a line from standard input and\n"
    "answers each on one line, in order.\n"
    "Colours: the English or German names (black, brown, red ... / schwarz, braun, rot ...)\n"
    "or the IEC 60757 codes BK BN RD OG YE GN BU VT GY WH SR GD, in any case.\n"
    "Exit status: 0 every input read, 1 some input refused, 2 usage error.\n"
    "More in the manual page: man tavrel\n",
    "Try \u201Ctavrel --help\u201D.",
    "\u201C",
    "\u201D",
    "a command is missing: read, bands or check",
    "unknown command ",
    "unknown option ",
    " needs at least one input",
    "--bands needs a band count",
    "--bands takes 3, 4, 5 or 6, not ",
    "--bands goes with bands and check; read counts the colours",
    "\u201C-\u201D stands alone: all inputs come from standard input",
    "3 to 6 colours are needed, not ",
    " is no colour",
    " needs more bands: three significant digits take 5 or 6",
    "nothing to read",
    "cannot open the window: ",
    "standard input could not be read",
};

constexpr CliTexts German {
    "Aufruf: tavrel [BEFEHL [OPTION]... EINGABE...]\n"
    "Entschl\u00FCsselt die Farbringe bedrahteter Widerst\u00E4nde. Ohne Befehl \u00F6ffnet es "
    "das Fenster.\n"
    "\n"
    "Befehle:\n"
    "  read FARBE...               3 bis 6 Farben in Leserichtung: der Wert und seine\n"
    "                              Einzelheiten\n"
    "  bands WERT...               die Farben eines Werts, eingegeben wie im Fenster (4k7,\n"
    "                              \"4,7 k\", 470R), f\u00FCr die wenigsten Ringe, die ihn "
    "zeigen\n"
    "  check MESSWERT [FARBE...]   welche Lesarten zu einem Messwert passen\n"
    "\n"
    "Optionen:\n"
    "  --bands N      bands und check: N Ringe (3 bis 6)\n"
    "  --json         ein JSON-Objekt je Antwort\n"
    "  -h, --help     diese Hilfe zeigen und beenden\n"
    "  -V, --version  die Version zeigen und beenden\n"
    "\n"
    "Ein einzelnes \"-\" statt der Eingaben liest eine Eingabe je Zeile von der\n"
    "Standardeingabe und beantwortet jede in einer Zeile, in derselben Reihenfolge.\n"
    "Farben: die deutschen oder englischen Namen (schwarz, braun, rot ... / black, brown,\n"
    "red ...) oder die Kennbuchstaben nach IEC 60757 BK BN RD OG YE GN BU VT GY WH SR GD,\n"
    "gro\u00DF oder klein geschrieben.\n"
    "Exit-Status: 0 alle Eingaben gelesen, 1 eine Eingabe abgelehnt, 2 falscher Aufruf.\n"
    "Mehr in der Handbuchseite: man tavrel\n",
    "Mehr mit \u201Etavrel --help\u201C.",
    "\u201E",
    "\u201C",
    "ein Befehl fehlt: read, bands oder check",
    "unbekannter Befehl ",
    "unbekannte Option ",
    " braucht mindestens eine Eingabe",
    "--bands braucht eine Anzahl Ringe",
    "--bands nimmt 3, 4, 5 oder 6, nicht ",
    "--bands geh\u00F6rt zu bands und check; read z\u00E4hlt die Farben",
    "\u201E-\u201C steht allein: alle Eingaben kommen von der Standardeingabe",
    "3 bis 6 Farben sind n\u00F6tig, nicht ",
    " ist keine Farbe",
    " braucht mehr Ringe: drei g\u00FCltige Ziffern brauchen 5 oder 6",
    "nichts zu lesen",
    "das Fenster l\u00E4sst sich nicht \u00F6ffnen: ",
    "die Standardeingabe lie\u00DF sich nicht lesen",
};

} // namespace

// The reference is to a constant that lasts as long as the program, and its views point into
// string literals, so callers may keep either without copying.
const CliTexts &cliTexts(Language language)
{
    // English is the fallback for every value other than German, so a language added to the enum
    // shows English until it is given a table and a case here.
    return language == Language::German ? German : English;
}

} // namespace tavrel::cli
