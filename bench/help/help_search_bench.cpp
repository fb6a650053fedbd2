// SPDX-License-Identifier: GPL-3.0-or-later
// The help's full-text search over our own help files. "Search" is what each key typed in the
// Search tab costs once the words are read: the goal is under 50 ms, and it is far below.
// "ReadWords" is the one-time cost of the tab's first use: every topic extracted from the
// .chm and its words folded and counted.

#include "help/viewer/chm_archive.h"
#include "help/viewer/topic_search.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace tavrel;

std::unique_ptr<ChmArchive> helpFile(const benchmark::State &state)
{
    return ChmArchive::openFile(std::string(TAVREL_RUNTIME_DIR) +
                                (state.range(0) == 0 ? "/tavrel_e.chm" : "/tavrel_g.chm"));
}

void ReadWords(benchmark::State &state)
{
    const auto archive = helpFile(state);
    if (!archive) {
        state.SkipWithError("help file not built");
        return;
    }
    for (auto _ : state) {
        TopicSearch search = TopicSearch::fromArchive(*archive);
        benchmark::DoNotOptimize(search);
    }
}
BENCHMARK(ReadWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Queries a reader types: one common word, a term with a hyphen and digits, several words,
// a beginning that matches many words, and words in no topic.
void Search(benchmark::State &state)
{
    const auto archive = helpFile(state);
    if (!archive) {
        state.SkipWithError("help file not built");
        return;
    }
    const TopicSearch search = TopicSearch::fromArchive(*archive);
    const QString queries[] = {
        QStringLiteral("tolerance"),        QStringLiteral("EIA-96"),
        QStringLiteral("4k7 gold band"),    QStringLiteral("t"),
        QStringLiteral("strasse nirgends"),
    };
    std::size_t found = 0;
    for (auto _ : state) {
        for (const QString &query : queries)
            found += search.find(query).size();
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * qsizetype(std::size(queries)));
}
BENCHMARK(Search)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
