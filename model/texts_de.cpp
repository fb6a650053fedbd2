// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts.h"

namespace tavrel {

// Holds the German wording as one constant, which texts() returns for Language::German and
// languageOf() finds by its langCode. Many entries are fragments that are joined with others, so
// their blanks and punctuation count: "Weiß", " könnte ", "Grau" and " sein" make one sentence. In
// patterns, %1 to %3 must keep their numbers but may change places, since filledIn() goes by
// number. "&" stands before a menu entry's access key. Designators must follow the declaration
// order in Texts, and a Text left out or empty does not compile; only mayBeEnd may be "". A line
// break inside an entry joins adjacent literals, so the blank between words must be written.
extern const Texts GermanTexts {
    .langCode = "07",
    .colours = {
        .black = "schwarz",
        .brown = "braun",
        .red = "rot",
        .orange = "orange",
        .yellow = "gelb",
        .green = "gr\u00FCn",
        .blue = "blau",
        .violet = "violett",
        .grey = "grau",
        .white = "wei\u00DF",
        .silver = "silber",
        .gold = "gold",
    },
    .notChosen = "nicht gew\u00E4hlt",
    .reading = {
        .colours = "Farbringe: ",
        .range = "Toleranzbereich: ",
        .seriesHeld = "Normreihen: ",
        .noSeries = "keine",
        .notIn = " \u2013 nicht in ",
        .callsFor = ", der Reihe f\u00FCr \u00B1",
        .callsForEnd = " %",
        .nearest = "; n\u00E4chstgelegene Normwerte ",
        .and_ = " und ",
        .otherEnd = "vom anderen Ende gelesen: ",
        .notReadable = "nicht lesbar \u2013 ",
        // Nouns here, so capitalised.
        .colourSubject = {
            .black = "Schwarz",
            .brown = "Braun",
            .red = "Rot",
            .orange = "Orange",
            .yellow = "Gelb",
            .green = "Gr\u00FCn",
            .blue = "Blau",
            .violet = "Violett",
            .grey = "Grau",
            .white = "Wei\u00DF",
            .silver = "Silber",
            .gold = "Gold",
        },
        .cannotBe = " kann ",
        .roleWithArticle = {
            .digit1 = "nicht die erste Ziffer sein",
            .digit2 = "nicht die zweite Ziffer sein",
            .digit3 = "nicht die dritte Ziffer sein",
            .multiplier = "nicht der Multiplikator sein",
            .tolerance = "nicht die Toleranz sein",
            .tempCo = "nicht der Temperaturkoeffizient sein",
        },
        .band = {
            .digit1 = "der erste Ziffernring",
            .digit2 = "der zweite Ziffernring",
            .digit3 = "der dritte Ziffernring",
            .multiplier = "der Multiplikatorring",
            .tolerance = "der Toleranzring",
            .tempCo = "der TK-Ring",
        },
        .notChosenYet = " ist noch nicht gew\u00E4hlt",
        .likelyAsEntered = "wahrscheinliche Leserichtung: wie dargestellt, Ring 1 oben",
        .likelyOtherEnd = "wahrscheinliche Leserichtung: vom anderen Ende, Ring 1 unten",
    },
    .whichPart = {
        .nearestOne = "; n\u00E4chstgelegener Normwert ",
        .zeroOhmLink = "Null-Ohm-Br\u00FCcke, in keiner Normreihe",
        .zeroOhm = "Null-Ohm-Br\u00FCcke",
        .blackFirstBand = "kein Hersteller druckt Schwarz als ersten Ring",
        .endUndecidable = "die Farben lassen die Leserichtung offen; eine Messung kl\u00E4rt sie",
        .misreadings = "bei einer verwechselten Farbe vielleicht:",
        .fromOtherEnd = "vom anderen Ende gelesen",
        .mayBe = " k\u00F6nnte ",
        .measured = "Messwert ",
        .within = ": im Toleranzbereich ",
        .outside = ": au\u00DFerhalb des Toleranzbereichs ",
        .deviationFrom = " vom Nennwert ",
        .readingsThatFit = "passende Lesarten:",
        .asEntered = "wie dargestellt",
        .noReadingFits = "keine Lesart passt; passende Normwerte:",
        .standardPartsThatFit = "passende Normwerte:",
        .noStandardPart = "kein Normwert passt",
        .elseWrong = "sonst ist das Bauteil vielleicht besch\u00E4digt oder wurde in der Schaltung gemessen",

        .mayBeEnd = " sein",
    },
    .entryErrors = {
        .empty = "Wert eingeben, z. B. 4k7 oder 4,7k",
        .notAValue = "kein g\u00FCltiger Wert \u2013 z. B. 470, 4,7k, 4k7 oder R22",
        .ambiguousMark = "Dezimal- oder Tausendertrennzeichen? Bitte 1000 oder 1k schreiben",
        .tooManyDigits = "mehr als drei signifikante Ziffern \u2013 die Ringe zeigen h\u00F6chstens drei",
        .belowMinimum = "kleiner als 0,01 \u03A9 \u2013 das k\u00F6nnen die Ringe nicht darstellen",
        .tooFine = "feiner als 0,01 \u03A9 \u2013 so fein k\u00F6nnen die Ringe nicht abstufen",
        .aboveMaximum = "zu gro\u00DF \u2013 die Ringe zeigen h\u00F6chstens 999 G\u03A9",
        .ambiguousExponent = "E als Komma oder Exponent? 4R7 oder 40M schreiben, nicht 4E7",
        .toleranceNotShown = "f\u00FCr diese Toleranz gibt es keinen Ring",
        .tempCoNotShown = "f\u00FCr diesen TK gibt es keinen Ring",
        .twentyPercentTwoDigits = "\u00B120 % hei\u00DFt 3 Ringe: zwei Ziffern, kein TK-Ring",
        .notATolerance = "keine g\u00FCltige Toleranz \u2013 z. B. 1 %, 0,5 % oder J",
        .notATempCo = "kein g\u00FCltiger Temperaturkoeffizient \u2013 z. B. 50 oder 50 ppm/K",
        .powerWithoutValue = "eine Belastbarkeit, aber kein Wert davor; kein Ring zeigt sie",
        .quotedAmbiguousMark = "%1: Dezimal- oder Tausendertrennzeichen? %2 oder %3 eingeben",
        .quotedAmbiguousExponent = "%1: E als Komma oder Exponent? %2 oder %3 eingeben",
        .quotedTooManyDigits = "%1: mehr als drei signifikante Ziffern",
        .quotedToleranceNotShown = "f\u00FCr %1 gibt es keinen Toleranzring (%2 %)",
        .quotedTempCoNotShown = "f\u00FCr %1 gibt es keinen TK-Ring (%2 ppm/K)",
    },
    .helpFile = "tavrel_g.chm",
    .helpNotFound = "Hilfedatei nicht gefunden!",
    .helpButton = "Hilfe",
    .result = "Ergebnis",
    .resistanceValue = "Widerstandswert",
    .toleranceValue = "Toleranz",
    .tempCoValue = "Temperaturkoeffizient",
    .minimize = "Mi&nimieren",
    .close = "&Schlie\u00DFen",
    .attribution = "Freie Software (GPL), \u00A9 2026 die Tavrel-Entwickler",
    .webAddress = "https://tavrel.example.org",
    .copy = "&Kopieren",
    .checkMeasurement = "Messwert &pr\u00FCfen\u2026",
    .measuredValue = "Messwert",
    .measuredValueDescription = "Gemessener Widerstand: Die Eingabetaste vergleicht ihn mit den Ringen",
    .measurement = "Messung",
    .applyReading = "Ringe einstellen: Bauteil anklicken oder Pfeil nach unten, dann 1\u20139 bzw. "
                    "Eingabetaste",
    .zoomIn = "Ver&gr\u00F6\u00DFern",
    .zoomOut = "Verkl&einern",
    .actualSize = "&Originalgr\u00F6\u00DFe",
    .help = "&Hilfe",
    .helpViewer = {
        .contents = "&Inhalt",
        .index = "I&ndex",
        .search = "&Suchen",
        .keyword = "Stichwort",
        .keywordDescription = "Anfang eines Stichworts eingeben; die Eingabetaste \u00F6ffnet das Thema",
        .keywords = "Stichw\u00F6rter",
        .noIndex = "Diese Hilfedatei hat keinen Index.",
        .damagedIndex = "Der Index dieser Hilfedatei ist besch\u00E4digt und kann nicht gelesen werden.",
        .topicsOf = "Themen zu \u201E%1\u201C",
        .searchWords = "Gesuchte W\u00F6rter",
        .searchDescription = "Themen, die jedes Wort enthalten; die Eingabetaste \u00F6ffnet das erste mit "
                             "markierten W\u00F6rtern",
        .searchResults = "Gefundene Themen",
        .nothingFound = "Kein Thema enth\u00E4lt alle diese W\u00F6rter.",
        .searchUnreadable = "Die Themen dieser Hilfedatei k\u00F6nnen nicht gelesen werden.",
        .findInTopic = "Im Thema suchen",
        .findDescription = "Eingabetaste oder F3 findet die n\u00E4chste Stelle, Umschalt+F3 die "
                           "vorige, Esc schlie\u00DFt",
        .notInTopic = "In diesem Thema nicht gefunden",
        .topic = "Thema",
    },
    .commandLine = {
        .help = "Aufruf: tavrel [BEFEHL [OPTION]... EINGABE...]\n"
            "Entschl\u00FCsselt die Farbringe bedrahteter Widerst\u00E4nde. Ohne Befehl \u00F6ffnet\n"
            "tavrel das Fenster.\n"
            "\n"
            "Befehle:\n"
            "  read FARBE...               3 bis 6 Farben in Leserichtung: der Wert und\n"
            "                              seine Einzelheiten\n"
            "  bands WERT...               die Farben eines Werts, eingegeben wie im Fenster\n"
            "                              (4k7, \"4,7 k\", 470R, \"10k 1%\"), auf dem Bauteil,\n"
            "                              das man kauft: 4 Ringe \u00B15 % bei zwei Ziffern,\n"
            "                              5 Ringe \u00B11 % bei drei oder eingegebenen\n"
            "                              \u00B12 % und feiner\n"
            "  check MESSWERT [FARBE...]   welche Lesarten zu einem Messwert passen, mit\n"
            "                              Befund\n"
            "  smd CODE...                 SMD-Aufdrucke (472, 4R7, 1002, 01C): Wert,\n"
            "                              Toleranz und die Ringe eines bedrahteten Bauteils\n"
            "  labels -o DATEI EINGABE...  eine PDF-Datei mit Etiketten f\u00FCr Bauteilk\u00E4sten,\n"
            "                              eines je Wert (4k7, \"10k 1%\") oder Farben (\"gelb\n"
            "                              violett rot gold\"): Ringe, Farbnamen, Wert und\n"
            "                              SMD-Codes\n"
            "\n"
            "Optionen:\n"
            "  --bands N      bands, check und labels: N Ringe (3 bis 6)\n"
            "  --json         ein JSON-Objekt je Eingabe, auch f\u00FCr abgelehnte, mit der\n"
            "                 Eingabe\n"
            "  -o DATEI       labels: die zu schreibende PDF-Datei (\"-\": Standardausgabe)\n"
            "  --sheet NAME   labels: der Etikettenbogen; --sheet list nennt sie\n"
            "  --skip N       labels: nach N schon benutzten Etiketten beginnen\n"
            "  --outline      labels: Schnittlinien um die Etiketten, f\u00FCr Normalpapier\n"
            "  -h, --help     diese Hilfe zeigen und beenden\n"
            "  -V, --version  die Version zeigen und beenden\n"
            "\n"
            "Ein einzelnes \"-\" statt der Eingaben liest eine Eingabe je Zeile von der\n"
            "Standardeingabe und beantwortet jede in einer Zeile, in derselben\n"
            "Reihenfolge. Kurze Optionen lassen sich zusammenfassen (-hV), lange abk\u00FCrzen,\n"
            "wo das eindeutig ist (--vers).\n"
            "Farben: die deutschen oder englischen Namen (schwarz, braun, rot, gr\u00FCn oder\n"
            "gruen ... / black, brown, red ...) oder die Kennbuchstaben nach IEC 60757\n"
            "BK BN RD OG YE GN BU VT GY WH SR GD, gro\u00DF oder klein geschrieben.\n"
            "Exit-Status: 0 alle Eingaben gelesen, 1 eine Eingabe abgelehnt oder die\n"
            "Ausgabe fehlgeschlagen, 2 falscher Aufruf.\n"
            "Mehr in der Handbuchseite: man tavrel\n",
        .tryHelp = "Mehr mit \u201Etavrel --help\u201C.",
        .openQuote = "\u201E",
        .closeQuote = "\u201C",
        .noCommand = "ein Befehl fehlt: read, bands, check, smd oder labels",
        .unknownCommand = "unbekannter Befehl ",
        .unknownOption = "unbekannte Option ",
        .takesNoValue = " erwartet keinen Wert",
        .missingInput = " braucht mindestens eine Eingabe",
        .missingBandCount = "--bands braucht eine Anzahl Ringe",
        .badBandCount = "--bands nimmt 3, 4, 5 oder 6, nicht ",
        .bandsWithRead = "--bands geh\u00F6rt zu bands und check; read z\u00E4hlt die Farben",
        .standardInputNotAlone = "\u201E-\u201C steht allein: alle Eingaben kommen von der Standardeingabe",
        .colourCount = "3 bis 6 Farben sind n\u00F6tig, nicht ",
        .notAColour = " ist keine Farbe",
        .otherBandCount = " passt nicht zur Anzahl Ringe, die --bands verlangt",
        .emptyLine = "nichts zu lesen",
        .windowNotStarted = "das Fenster l\u00E4sst sich nicht \u00F6ffnen: ",
        .bandsNotColours = "die Farben passen nicht zur Anzahl Ringe, die --bands verlangt",
        .readError = "die Standardeingabe lie\u00DF sich nicht lesen",
        .notMeasured = ": ein Messger\u00E4t zeigt keine Toleranz, keinen TK und keine "
                       "Belastbarkeit an; nur den Messwert angeben",
        .linkTolerance = ": eine Null-Ohm-Br\u00FCcke hat weder Toleranz noch TK; nur 0 angeben",

        .errorLine = "Fehler: ",
        .writeError = "Schreibfehler: ",
        .noDisplay = "kein Display, um das Fenster zu \u00F6ffnen; \u201Etavrel --help\u201C "
            "f\u00FCr das Terminal",
        .acceptedColours = "; m\u00F6glich sind: ",
        .orCodes = " oder die Kennbuchstaben ",
        .likelyAsGiven = "wahrscheinliche Leserichtung: wie angegeben",
        .likelyFromOtherEnd = "wahrscheinliche Leserichtung: vom anderen Ende",
        .toleranceAssumed = "Toleranz nicht angegeben: die \u00FCbliche bei ",
        .tempCoAssumed = "TK nicht angegeben: der \u00FCbliche bei ",
        .bothAssumed = "Toleranz und TK nicht angegeben: die \u00FCblichen bei ",
        .assumedBands = " Ringen angenommen",
        .versionNotice = "Copyright (C) 2026 die Tavrel-Entwickler\n"
            "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://gnu.org/licenses/gpl.html>.\n"
            "Dies ist freie Software: Sie d\u00FCrfen sie \u00E4ndern und weitergeben.\n"
            "Es gibt KEINE GARANTIE, soweit das Gesetz es zul\u00E4sst.\n",
        .asGiven = "wie angegeben",
    },
    .smd = {
        .prefix = "SMD ",
        .threeDigit = "3-stellig",
        .fourDigit = "4-stellig",
        .eia96 = "EIA-96",
        .usual = " (\u00FCbliche Toleranz, nicht aufgedruckt)",
        .lessLikely = "weniger wahrscheinlich: ",
        .barMeaning = "Strich unter den Ziffern: ein Teil mit \u00B11 %, so kennzeichnen manche "
                      "Hersteller E24-Werte",
        .leadedPart = "bedrahtetes Bauteil: ",
        .noBands = "keines; die Ringe stufen nicht feiner als 0,01 \u03A9 ab",
        .empty = "Aufdruck eingeben, z. B. 472, 1002 oder 01C",
        .notAMarking = "kein SMD-Aufdruck \u2013 z. B. 472, 4R7, 1002 oder 01C",
        .decimalMarks = "mehr als ein R als Dezimalzeichen",
        .eia96Index = "EIA-96-Codes reichen von 01 bis 96",
        .notAMultiplier = " ist kein EIA-96-Multiplikator; das sind Z, Y, R, X, S, A, B, H, C, D, E "
                          "und F",
        .barNotThreeDigit = "ein Strich steht nur unter dreistelligen Codes",
        .tooLarge = "\u00FCber 1 G\u03A9 \u2013 so gro\u00DFe Chipwiderst\u00E4nde gibt es nicht",
        .readMarking = "SMD-Aufdruck &lesen\u2026",
        .markingHint = "SMD-Aufdruck",
        .markingDescription = "Ein SMD-Aufdruck wie 472, 1002 oder 01C: Enter stellt die Ringe "
                              "desselben Werts ein",
        .bandsWithSmd = "--bands geh\u00F6rt zu bands und check; smd w\u00E4hlt die Ringe nach dem "
                        "Aufdruck",
    },
    .labels = {
        .documentTitle = "Etiketten f\u00FCr Ihre Bauteile",
        .sheetL7157 = "A4, 3 \u00D7 11 Etiketten zu 64 \u00D7 24,3 mm",
        .sheet5160 = "US Letter, 3 \u00D7 10 Etiketten zu 2\u215D \u00D7 1 Zoll (66,7 \u00D7 25,4 mm)",
        .sheetRoll62 = "Endlosrolle 62 mm, ein Etikett zu 62 \u00D7 29 mm je Seite",
        .sheetTape12 = "Schriftband 12 mm, ein Streifen zu 64 mm je Seite",
        .defaultSheet = " (hier die Vorgabe)",
        .ownSheet = "oder ein eigener Bogen, in mm: --sheet SEITE:RASTER:ETIKETT:R\u00C4NDER[:ABSTAND], "
                    "etwa 210x297:3x8:70x37:0x0,5",
        .missingOutput = "labels braucht -o DATEI, die zu schreibende PDF-Datei (\u201E-\u201C: "
                         "Standardausgabe)",
        .missingValue = " braucht einen Wert",
        .unknownSheet = " ist kein Bogen; \u201Etavrel labels --sheet list\u201C nennt sie",
        .malformedSheet = " ist kein Bogen: ein eigener Bogen ist SEITE:RASTER:ETIKETT:R\u00C4NDER"
                          "[:ABSTAND] in mm, etwa 210x297:3x8:70x37:0x0,5",
        .sheetTooSmall = ": Etiketten von mindestens 8 \u00D7 8 mm, mindestens eines",
        .sheetOverlapping = ": die Etiketten \u00FCberlappen; der Abstand ist kleiner als ein "
                            "Etikett",
        .sheetOffPage = ": die Etiketten reichen \u00FCber die Seite hinaus",
        .badSkip = "--skip nimmt die Anzahl schon benutzter Etiketten, nicht ",
        .skipBeyondSheet = "--skip z\u00E4hlt die benutzten Etiketten eines Bogens, weniger als ",
        .jsonWithStandardOutput = "--json schreibt seinen Bericht auf die Standardausgabe, wo -o - "
                                  "die PDF-Datei hinschreibt",
        .nothingToPrint = "nichts geschrieben: alle Eingaben wurden abgelehnt",
        .notDrawn = "die Etiketten lie\u00DFen sich nicht zeichnen: ",
        .cannotWrite = "die Datei l\u00E4sst sich nicht schreiben: ",
    },
    .keys = {
        .ctrl = "Strg",
        .shift = "Umschalt",
        .alt = "Alt",
    },
    .meter = {
        .notAMeterReading = "mehr, als ein Messger\u00E4t anzeigt (h\u00F6chstens neun Ziffern, "
                            "1 n\u03A9 bis 999 T\u03A9)",
        .quotedNotUnderstood = "%1 ist weder Wert noch Toleranz noch TK",
        .powerIgnored = "%1 weggelassen: Kein Ring gibt die Belastbarkeit an",
        .factorOfNominal = "das %1-Fache des Nennwerts %2",
        .thousandBelow = "%1-mal kleiner als der Nennwert %2: Steht das Messger\u00E4t auf %3?",
        .thousandAbove = "%1-mal gr\u00F6\u00DFer als der Nennwert %2: Steht das Messger\u00E4t auf %3?",
        .empty = "Messwert eingeben, wie ihn das Messger\u00E4t zeigt, z. B. 4,632k, 179,16 oder OL",
        .notAValue = "kein Messwert \u2013 so eingeben, wie ihn das Messger\u00E4t zeigt: 4,632k, "
                     "179,16 oder OL",
        .shortCircuit = "ein Kurzschluss oder eine Null-Ohm-Br\u00FCcke",
        .openCircuit = "Messwert OL: das Bauteil ist unterbrochen oder der Messbereich zu klein",
        .damaged = "vielleicht ist das Bauteil besch\u00E4digt oder wurde in der Schaltung gemessen",
        .noBandChosen = "noch kein Ring gew\u00E4hlt: f\u00FCr jeden Ring eine Farbe anklicken, "
                        "Ring 1 oben, oder einen Wert eingeben",
    },
};

} // namespace tavrel
