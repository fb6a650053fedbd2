// SPDX-License-Identifier: GPL-3.0-or-later
// Goals on the 2-core box: a click with all its details (the labels, the reading lines with
// the misreadings) <= 15 us; the answer to a measurement, with its lines, <= 50 us.

#include "model/colour_table.h"
#include "model/evaluate.h"
#include "model/measurement.h"
#include "model/misreading.h"
#include "model/reading.h"
#include "model/texts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tavrel;

struct Selection
{
    BandState state;
    BandCountMode mode;
};

class Random
{
public:
    uint32_t next(uint32_t n)
    {
        m_x ^= m_x << 13;
        m_x ^= m_x >> 17;
        m_x ^= m_x << 5;
        return m_x % n;
    }

private:
    uint32_t m_x = 2463534242u;
};

// Every band of every band count chosen, each from the colours its row offers.
Selection randomReading(Random &random)
{
    Selection s { {}, BandCounts[random.next(static_cast<uint32_t>(BandCounts.size()))].mode };
    for (Row row : info(s.mode).rows) {
        std::vector<Colour> offered;
        for (const ColourInfo &c : Palette) {
            if (offers(row, c.colour))
                offered.push_back(c.colour);
        }
        applySwatch(s.state, row, offered[random.next(static_cast<uint32_t>(offered.size()))]);
    }
    return s;
}

// Readings at random; with onlyMisreadings, only those whose details list misreadings, the
// most a click can cost.
std::vector<Selection> readings(bool onlyMisreadings)
{
    std::vector<Selection> out;
    Random random;
    while (out.size() < 4096) {
        const Selection s = randomReading(random);
        const std::vector<std::string> lines =
            readingLines(s.state, s.mode, Language::English, ".", ",");
        const std::string_view heading = texts(Language::English).whichPart.misreadings;
        if (!onlyMisreadings || std::find(lines.begin(), lines.end(), heading) != lines.end())
            out.push_back(s);
    }
    return out;
}

void click(benchmark::State &state, bool onlyMisreadings)
{
    const std::vector<Selection> selections = readings(onlyMisreadings);
    size_t i = 0;
    for (auto _ : state) {
        const Selection &s = selections[i];
        i = (i + 1) % selections.size();
        ResultTexts texts = EvaluateResult(s.state, s.mode, ".", ",");
        benchmark::DoNotOptimize(texts);
        std::vector<std::string> lines = readingLines(s.state, s.mode, Language::German, ",", ".");
        benchmark::DoNotOptimize(lines);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ClickWithAllDetails(benchmark::State &state)
{
    click(state, false);
}
BENCHMARK(BM_ClickWithAllDetails);

void BM_ClickWithAllDetails_Misread(benchmark::State &state)
{
    click(state, true);
}
BENCHMARK(BM_ClickWithAllDetails_Misread);

// Measurements of three significant digits anywhere from 0.01 ohm to 999 gigaohm, against
// random readings and, as after start, against no complete reading at all.
void measure(benchmark::State &state, bool atStart)
{
    const std::vector<Selection> selections = readings(false);
    std::vector<ExactOhms> measured;
    Random random;
    for (size_t i = 0; i < selections.size(); ++i) {
        measured.push_back({ static_cast<int32_t>(100 + random.next(900)),
                             static_cast<int32_t>(random.next(12)) - 4 });
    }
    size_t i = 0;
    for (auto _ : state) {
        const Selection &s = selections[i];
        const MeasurementAnswer answer = atStart ? checkMeasurementAtStart(FourBands, measured[i])
                                                 : checkMeasurement(s.state, s.mode, measured[i]);
        std::vector<std::string> lines = measurementLines(answer, Language::English, ".", ",");
        benchmark::DoNotOptimize(lines);
        i = (i + 1) % selections.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_MeasurementAnswer(benchmark::State &state)
{
    measure(state, false);
}
BENCHMARK(BM_MeasurementAnswer);

void BM_MeasurementAnswer_AtStart(benchmark::State &state)
{
    measure(state, true);
}
BENCHMARK(BM_MeasurementAnswer_AtStart);

// What a user types off a meter's display, six digits with a prefix ("4.63215 k"): read,
// checked against random readings and said in lines.
void BM_MeasurementAnswer_SixDigitReading(benchmark::State &state)
{
    const std::vector<Selection> selections = readings(false);
    constexpr std::array<std::string_view, 4> Prefixes { "k", " k", " M", " G\u03A9" };
    std::vector<std::string> typed;
    Random random;
    for (size_t i = 0; i < selections.size(); ++i) {
        const std::string digits = std::to_string(100000 + random.next(900000));
        const size_t point = 1 + random.next(3);
        typed.push_back(digits.substr(0, point) + "." + digits.substr(point) +
                        std::string(Prefixes[random.next(uint32_t(Prefixes.size()))]));
    }
    size_t i = 0;
    for (auto _ : state) {
        const Selection &s = selections[i];
        const ParsedMeasurement measured = parseMeasurement(typed[i]);
        const MeasurementAnswer answer = checkMeasurement(s.state, s.mode, measured.reading);
        std::vector<std::string> lines = measurementLines(answer, Language::English, ".", ",");
        benchmark::DoNotOptimize(lines);
        i = (i + 1) % selections.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasurementAnswer_SixDigitReading);

} // namespace
