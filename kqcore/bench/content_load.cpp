// Loading the content data set of the built bundle as start-up does, split so the share of each step
// is visible: reading and parsing the data files, turning them into linked records and indexing the
// phonics (the data part of Content::init), the whole of Content::init (fonts, data, sound effects),
// and the data part of start-up that Content::init belongs to (Content::init, then the clip-library
// definitions). Run from the build directory after the `bundle` target (or set KQ_BUNDLE_DIR).
#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"

#include "kqtest/BundleAssets.h"
#include "qorkit/assets/QORAssets.h"

#include <benchmark/benchmark.h>

using kqcore::Content;
using kqcore::Phonics;
using qorkit::assets::QORAssets;

namespace {

std::vector<std::string> dataFiles(const char* glob) {
    kqtest::BundleAssets::installed();
    return QORAssets::glob(glob);
}

std::vector<std::string> definitionFiles() {
    std::vector<std::string> out;
    for (const char* glob : {"kqcore/assets/**/*.json", "kqworld/assets/**/*.json", "kqgames/assets/**/*.json"})
        for (const std::string& p : dataFiles(glob)) out.push_back(p);
    return out;
}

void fresh() {
    Content::resetForTests();
    Phonics::reset();
}

// Content::init's data steps: the phonics files, the indexes, the other files.
std::size_t loadData(const std::vector<std::string>& phonics, const std::vector<std::string>& other) {
    Content::registerDataTypes();
    std::size_t records = Content::loadJSON(phonics).size();
    Phonics::init(Content::getAll<kqcore::phonics::GPCData>(), Content::getAll<kqcore::phonics::WordData>());
    return records + Content::loadJSON(other).size();
}

void BM_ContentReadAndParse(benchmark::State& state) {
    auto paths = dataFiles("kqcore/data/phonics/**/*.json");
    for (const auto& p : dataFiles("kqcore/data/other/**/*.json")) paths.push_back(p);
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& p : paths) {
            const auto text = QORAssets::getText(p);
            bytes += text ? text->size() : 0;
            if (text) benchmark::DoNotOptimize(qorkit::Dynamic::parseJson(*text));
        }
    }
    state.counters["files"] = double(paths.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void BM_ContentLoadAndLink(benchmark::State& state) {
    const auto phonics = dataFiles("kqcore/data/phonics/**/*.json");
    const auto other = dataFiles("kqcore/data/other/**/*.json");
    std::size_t records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fresh();
        state.ResumeTiming();
        records = loadData(phonics, other);
    }
    state.counters["records"] = double(records);
    state.counters["words"] = double(Phonics::words().size());
    state.counters["gpcs"] = double(Phonics::gpcs().size());
    fresh();
}

void BM_ContentInit(benchmark::State& state) {
    kqtest::BundleAssets::installed();
    for (auto _ : state) {
        state.PauseTiming();
        fresh();
        QORAssets::clear();
        state.ResumeTiming();
        Content::init();
    }
    fresh();
}

void BM_StartupDataStep(benchmark::State& state) {
    const auto definitions = definitionFiles();
    for (auto _ : state) {
        state.PauseTiming();
        fresh();
        QORAssets::clear();
        QORAssets::unloadDefinitions(definitions);
        state.ResumeTiming();
        Content::init();
        QORAssets::preloadDefinitions(definitions);
    }
    QORAssets::unloadDefinitions(definitions);
    fresh();
}

}  // namespace

BENCHMARK(BM_ContentReadAndParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContentLoadAndLink)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContentInit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupDataStep)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
