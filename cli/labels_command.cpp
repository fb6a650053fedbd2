// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/labels_command.h"

#include "cli/colour_words.h"
#include "cli/json_writer.h"
#include "cli/module.h"
#include "model/label.h"
#include "model/label_sheet.h"
#include "model/texts.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/types.h>

namespace tavrel::cli {

namespace {

// Turns a "labels" command line into a PDF of labels, with messages on err and, if asked for, a
// JSON line per input on out. runLabels first splits off the command's own options with
// takeLabelOptions and gives the rest to parseCommandLine. Sheet, output and skip are settled
// before any input is read, so a usage fault costs no work. Each input then becomes a Reading or a
// Refusal, the accepted ones are gathered in a LabelJob, and a drawing module loaded at the end
// makes the PDF that writeDocument stores.
constexpr std::string_view LabelsWord = "labels";

// The options every command reads that take a value: their value is no command.
bool takesValue(std::string_view option)
{
    return option == "--bands" || option == "--sheet" || option == "--skip" || option == "-o" ||
        option == "--output";
}

// A plain function with a fixed signature, so that it can be handed to defaultSheet as its way to
// look up variables. The result is null when the variable is not set.
const char *environmentVariable(const char *name)
{
    return std::getenv(name);
}

// A message on err, after the program's name.
void failure(const Streams &streams, const Settings &settings, const std::string &message)
{
    std::fputs(inCharset("tavrel: " + message + "\n", settings.locale).c_str(), streams.err);
}

// Two lines go to err: what is wrong, then the hint on where to find help.
void usageError(const Streams &streams, const Settings &settings, const std::string &message)
{
    failure(streams, settings, message);
    const std::string tryHelp(texts(settings.locale.language).commandLine.tryHelp);
    std::fputs(inCharset(tryHelp + "\n", settings.locale).c_str(), streams.err);
}

// The sheet as typed, in quotes, comes first and the texts supply the rest of the sentence, so
// those texts must read on from a quoted name.
std::string sheetProblem(SheetError error, std::string_view sheet, Language language)
{
    const LabelTexts &t = texts(language).labels;
    const std::string q = quoted(sheet, language);
    switch (error) {
    case SheetError::Unknown:
        return q + std::string(t.unknownSheet);
    case SheetError::Malformed:
        return q + std::string(t.malformedSheet);
    case SheetError::TooSmall:
        return q + std::string(t.sheetTooSmall);
    case SheetError::Overlapping:
        return q + std::string(t.sheetOverlapping);
    case SheetError::OffPage:
        return q + std::string(t.sheetOffPage);
    }
    return q;
}

std::string sheetList(Language language)
{
    const LabelTexts &t = texts(language).labels;
    // The descriptions are matched to NamedSheets by position alone. A sheet added or moved there
    // needs the same change here, or names and descriptions no longer agree.
    const std::array<std::string_view, NamedSheets.size()> descriptions { t.sheetL7157, t.sheet5160,
                                                                          t.sheetRoll62,
                                                                          t.sheetTape12 };
    const std::string_view chosen = defaultSheet(environmentVariable).name;
    std::string list;
    for (size_t i = 0; i < NamedSheets.size(); ++i) {
        const std::string_view name = NamedSheets[i].name;
        // Names are padded to 8 columns, or by one space when they are longer: 5 characters get 3
        // spaces, 9 characters get 1.
        list.append(name).append(std::max<size_t>(8, name.size() + 1) - name.size(), ' ');
        list.append(descriptions[i]);
        if (name == chosen)
            list.append(t.defaultSheet);
        list.push_back('\n');
    }
    list.append(t.ownSheet).push_back('\n');
    return list;
}

// A label's reading: colours when a word of the input names one, else a value. A misspelt
// colour among colours is thus refused as no colour, not as no value.
std::variant<Reading, Refusal> readingOfInput(const Input &input, const Settings &settings)
{
    const Language language = settings.locale.language;
    // The input is joined and split again as Read does it, so that colours given as one quoted
    // argument and as several are treated alike.
    std::vector<std::string> words = inputFromLine(Command::Read, inputText(input));
    if (std::ranges::any_of(words,
                            [](const std::string &w) { return colourFromWord(w).has_value(); })) {
        const ColourReading r = readColours(words, language);
        if (r.refusal)
            return *r.refusal;
        // The index counts from three bands, so --bands 5 gives index 2. Colours already fix their
        // own number of bands, so a different one asked for is a refusal and not a conversion.
        if (settings.bands && r.reading.mode != bandCountFromIndex(*settings.bands - 3))
            return Refusal { "other_band_count",
                             std::string(texts(language).commandLine.bandsNotColours) };
        return r.reading;
    }
    ValueReading v = readValue(inputText(input), settings);
    if (v.refusal)
        return *v.refusal;
    return v.reading;
}

// One input per line, an empty line included. getline returns a negative length both at the end
// and on an error, so ferror tells the two apart through `failed`; the lines read until then are
// returned either way.
std::vector<Input> standardInputLines(std::FILE *in, bool &failed)
{
    std::vector<Input> inputs;
    char *buffer = nullptr;
    size_t capacity = 0;
    ssize_t length;
    while ((length = ::getline(&buffer, &capacity, in)) >= 0) {
        // The view takes the length from getline, so a NUL byte within a line does not cut it
        // short.
        std::string_view line(buffer, size_t(length));
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        // A UTF-8 byte order mark is dropped, but only at the very start, while no input has been
        // stored yet.
        if (inputs.empty() && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        inputs.push_back(inputFromLine(Command::Labels, line));
    }
    // getline allocates and regrows this one buffer for all lines, so it is freed once, after the
    // loop.
    std::free(buffer);
    failed = std::ferror(in) != 0;
    return inputs;
}

// Writes the document whole; a file left half written is removed.
int writeDocument(const std::string &pdf, const std::string &output, std::FILE *out)
{
    // Cleared so that an older error is not reported as this one's; where a call fails without
    // setting errno, EIO stands in. The result is 0 on success, else an errno value.
    errno = 0;
    if (output == "-") {
        // The flush is part of the test because buffered bytes may fail only when they are really
        // written.
        if (std::fwrite(pdf.data(), 1, pdf.size(), out) != pdf.size() || std::fflush(out) != 0)
            return errno ? errno : EIO;
        return 0;
    }
    std::FILE *file = std::fopen(output.c_str(), "wb");
    if (!file)
        return errno ? errno : EIO;
    const bool written = std::fwrite(pdf.data(), 1, pdf.size(), file) == pdf.size();
    int error = written ? 0 : (errno ? errno : EIO);
    // fclose writes out what is still buffered, so it can be the first to fail. An earlier error
    // is kept, since it is nearer to the cause.
    if (std::fclose(file) != 0 && error == 0)
        error = errno ? errno : EIO;
    if (error != 0)
        std::remove(output.c_str());
    return error;
}

} // namespace

// The first argument that is neither an option nor an option's value decides. In "--bands 4
// labels" the 4 is skipped and the answer is yes; in "bands labels" the first word decides and the
// answer is no. After "--" the very next argument is the command.
bool asksForLabels(std::span<const std::string_view> arguments)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view a = arguments[i];
        if (a == "--")
            return i + 1 < arguments.size() && arguments[i + 1] == LabelsWord;
        if (a == "-" || !a.starts_with('-'))
            return a == LabelsWord;
        if (takesValue(a))
            ++i;
    }
    return false;
}

// One pass sorts the arguments: the four options known here fill LabelOptions, and all others go
// to `rest` in their old order. The views in `rest` point at the caller's arguments, which must
// outlive them. When an option is repeated, the last one wins.
std::variant<LabelOptions, LabelUsageError>
takeLabelOptions(std::span<const std::string_view> arguments, std::vector<std::string_view> &rest)
{
    LabelOptions options;
    rest.assign(arguments.begin(), arguments.end());
    if (!asksForLabels(arguments))
        return options;
    rest.clear();
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view a = arguments[i];
        std::string_view option = a;
        std::optional<std::string_view> value;
        // A lone "-" is the sign for standard input, not an option, so it is passed on.
        if (optionsEnded || !a.starts_with('-') || a == "-") {
            rest.push_back(a);
            continue;
        }
        // There is no continue here: "--" matches no option below and lands in `rest`, so
        // parseCommandLine also learns that the options have ended.
        if (a == "--")
            optionsEnded = true;
        // The first equals sign splits, so "--sheet=a=b" gives the value "a=b". Short options take
        // theirs joined on, as in "-oFILE".
        if (const size_t equals = a.find('='); a.starts_with("--") && equals != a.npos) {
            option = a.substr(0, equals);
            value = a.substr(equals + 1);
        } else if (a.starts_with("-o") && a.size() > 2) {
            option = "-o";
            value = a.substr(2);
        }
        // "--outline=x" does not match because it has a value; it goes to `rest` for
        // parseCommandLine to judge.
        if (option == "--outline" && !value) {
            options.outline = true;
            continue;
        }
        if (option != "--sheet" && option != "--skip" && option != "-o" && option != "--output") {
            // The argument is passed on as typed, not the shortened `option`, so that "--bands=5"
            // keeps its value.
            rest.push_back(a);
            continue;
        }
        if (!value) {
            if (i + 1 == arguments.size())
                return LabelUsageError { LabelUsageError::MissingValue, std::string(option) };
            // The next argument is taken whatever it looks like, which is what makes "-o -" mean
            // standard output.
            value = arguments[++i];
        }
        if (option == "--sheet") {
            options.sheet = std::string(*value);
        } else if (option == "--skip") {
            const std::string_view n = *value;
            // Digits only, four at most: the largest value is 9999, so stoi below can neither
            // throw nor overflow an int. A sign or a space is refused too.
            if (n.empty() || n.size() > 4 || n.find_first_not_of("0123456789") != n.npos)
                return LabelUsageError { LabelUsageError::BadSkip, std::string(n) };
            options.skip = std::stoi(std::string(n));
        } else {
            options.output = std::string(*value);
        }
    }
    return options;
}

// The order of the steps matters: the sheet list needs no inputs, the usage checks come before
// standard input is touched, and the JSON report goes out before the PDF is drawn. The status
// starts as AllRead and falls to SomeRefused if an input is refused, while usage and write faults
// return at once.
std::optional<ExitStatus> runLabels(std::span<const std::string_view> arguments,
                                    const Settings &settings, const Streams &streams)
{
    if (!asksForLabels(arguments))
        return std::nullopt;
    const Language language = settings.locale.language;
    const LabelTexts &t = texts(language).labels;
    std::vector<std::string_view> rest;
    const auto taken = takeLabelOptions(arguments, rest);
    if (const auto *error = std::get_if<LabelUsageError>(&taken)) {
        usageError(streams, settings,
                   error->problem == LabelUsageError::MissingValue
                       ? quoted(error->word, language) + std::string(t.missingValue)
                       : std::string(t.badSkip) + quoted(error->word, language));
        return UsageFault;
    }
    const LabelOptions &options = std::get<LabelOptions>(taken);
    // Answered before the rest is parsed, so neither an input nor -o is needed for it.
    if (options.sheet == "list") {
        const std::string list = inCharset(sheetList(language), settings.locale);
        errno = 0;
        if (std::fputs(list.c_str(), streams.out) < 0 || std::fflush(streams.out) != 0) {
            failure(streams, settings,
                    std::string(texts(language).commandLine.writeError) +
                        systemReason(errno ? errno : EIO));
            return WriteFailed;
        }
        return AllRead;
    }
    const auto parsed = parseCommandLine(rest);
    if (const auto *error = std::get_if<UsageError>(&parsed)) {
        usageError(streams, settings, usageText(*error, language));
        return UsageFault;
    }
    const CommandLine &line = std::get<CommandLine>(parsed);
    // The parsed line is written back as words, so the labels options already taken out do not
    // reach run. `asked` owns the strings that `words` points to.
    if (line.command != Command::Labels) {
        // --help or --version, answered as for any command.
        const std::vector<std::string> asked = argumentsOf(line);
        const std::vector<std::string_view> words(asked.begin(), asked.end());
        return run(words, settings, streams);
    }
    // The default sheet holds unless --sheet names or measures another.
    SheetGeometry sheet = defaultSheet(environmentVariable).geometry;
    if (options.sheet) {
        const auto read = readSheet(*options.sheet);
        if (const auto *error = std::get_if<SheetError>(&read)) {
            usageError(streams, settings, sheetProblem(*error, *options.sheet, language));
            return UsageFault;
        }
        sheet = std::get<SheetGeometry>(read);
    }
    if (!options.output) {
        usageError(streams, settings, std::string(t.missingOutput));
        return UsageFault;
    }
    // The JSON lines and the PDF would otherwise be mixed on the same stream.
    if (line.json && *options.output == "-") {
        usageError(streams, settings, std::string(t.jsonWithStandardOutput));
        return UsageFault;
    }
    // At least one place must be left on the first page: with 24 labels a page, 23 may be skipped
    // and 24 is refused.
    if (options.skip >= sheet.labelsPerPage()) {
        usageError(streams, settings,
                   std::string(t.skipBeyondSheet) + std::to_string(sheet.labelsPerPage()));
        return UsageFault;
    }

    Settings answerSettings = settings;
    answerSettings.bands = line.bands;
    bool readFailed = false;
    const std::vector<Input> inputs =
        line.standardInput ? standardInputLines(streams.in, readFailed) : line.inputs;
    ExitStatus status = AllRead;
    LabelJob job;
    job.sheet = sheet;
    job.skip = options.skip;
    job.outline = options.outline;
    job.title = t.documentTitle;
    std::string report;
    for (const Input &input : inputs) {
        const auto reading = readingOfInput(input, answerSettings);
        // A refused input adds nothing to job.labels, so the next accepted one takes the place it
        // would have had and the sheet shows no gap.
        if (const auto *why = std::get_if<Refusal>(&reading)) {
            status = SomeRefused;
            if (line.json)
                report.append(refusalJson(inputText(input), *why)).push_back('\n');
            else
                failure(streams, settings, why->message);
            continue;
        }
        const Reading &r = std::get<Reading>(reading);
        job.labels.push_back(labelOf(r.state, r.mode, language, settings.locale.decimalMark,
                                     settings.locale.thousandsMark));
        if (line.json) {
            // The label has just been added, hence the -1. With 5 skipped, the first label has
            // index 5 and is reported as label 6. With 24 a page, index 24 gives 24 % 24 = 0,
            // which is label 1 again.
            const LabelPlace place = placeOf(sheet, job.skip + int(job.labels.size()) - 1);
            const int onPage = (job.skip + int(job.labels.size()) - 1) % sheet.labelsPerPage();
            // A new writer for each line starts with no comma pending, so every line is a JSON
            // object of its own.
            JsonWriter json(report);
            json.beginObject().key("input").string(inputText(input));
            appendReadingFields(json, r, language, true);
            json.key("page").integer(place.page + 1);
            json.key("label").integer(onPage + 1);
            json.endObject();
            report.push_back('\n');
        }
    }
    // Lines read before the failure still become labels, but the status tells that not everything
    // was read.
    if (readFailed) {
        failure(streams, settings, std::string(texts(language).commandLine.readError));
        status = SomeRefused;
    }
    if (!report.empty()) {
        errno = 0;
        if (std::fwrite(report.data(), 1, report.size(), streams.out) != report.size() ||
            std::fflush(streams.out) != 0) {
            failure(streams, settings,
                    std::string(texts(language).commandLine.writeError) +
                        systemReason(errno ? errno : EIO));
            return WriteFailed;
        }
    }
    // Without a single label there is nothing to draw, so the module is not loaded and no file is
    // opened.
    if (job.labels.empty()) {
        failure(streams, settings, std::string(t.nothingToPrint));
        return SomeRefused;
    }

    std::string why;
    // The cast is unchecked: the module's entry must have exactly the signature of LabelPdfEntry.
    const auto draw = reinterpret_cast<LabelPdfEntry>(
        moduleEntry(TAVREL_LABELS_MODULE, TAVREL_LABELS_ENTRY, why));
    std::string pdf;
    if (!draw || !draw(job, pdf)) {
        // The reason comes from one of two places: `why` if the module's entry was not found, else
        // `pdf`, which holds the message instead of a document when drawing fails.
        failure(streams, settings, std::string(t.notDrawn) + (draw ? pdf : why));
        return SomeRefused;
    }
    if (const int error = writeDocument(pdf, *options.output, streams.out)) {
        failure(streams, settings,
                std::string(t.cannotWrite) + quoted(*options.output, language) + ": " +
                    systemReason(error));
        return WriteFailed;
    }
    // SomeRefused can be returned here even though a PDF was written, as it then holds only the
    // accepted inputs.
    return status;
}

} // namespace tavrel::cli
