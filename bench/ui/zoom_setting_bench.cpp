// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the kept zoom, as every start does before the window is shown: with no settings file
// (a start at the design's size), with one that holds a zoom, and with one that holds nonsense.
// The goal is under 0.5 ms, well below what start-up timing can tell apart (the first frame
// takes some 100 ms). Qt keeps a file it read, so this is the read after the first.

#include "platform/zoom_setting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void readIn(benchmark::State &state, const QByteArray &content)
{
    QTemporaryDir config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    if (!content.isNull()) {
        QDir().mkpath(config.filePath(QStringLiteral("tavrel")));
        QFile file(config.filePath(QStringLiteral("tavrel/tavrel.conf")));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
        file.write(content);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrel::platform::savedZoom());
}

void BM_NoSettingsFile(benchmark::State &state)
{
    readIn(state, {});
}
BENCHMARK(BM_NoSettingsFile);

void BM_KeptZoom(benchmark::State &state)
{
    readIn(state, "[Window]\nzoom=200\n");
}
BENCHMARK(BM_KeptZoom);

void BM_Nonsense(benchmark::State &state)
{
    readIn(state, "[Window]\nzoom=banana\n");
}
BENCHMARK(BM_Nonsense);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
