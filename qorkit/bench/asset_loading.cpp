// Loading the built bundle's clip-library definition files and SVG images, split into reading the
// bytes and parsing them, so the share of each is visible. Run from the build directory after the
// `bundle` target (or set KQ_BUNDLE_DIR).
#include "kqtest/BundleAssets.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/SVGData.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

using namespace qorkit;

namespace {

// Has to run before the first glob, so both path lists call it themselves and a benchmark can be
// run alone through a filter.
void bundle() { kqtest::BundleAssets::installed(); }

std::vector<std::string> definitionFiles() {
    bundle();
    std::vector<std::string> out;
    for (const char* glob : {"kqcore/assets/**/*.json", "kqworld/assets/**/*.json", "kqgames/assets/**/*.json"})
        for (const std::string& p : assets::QORAssets::glob(glob)) out.push_back(p);
    return out;
}

std::vector<std::string> svgFiles() {
    bundle();
    return assets::QORAssets::glob("**/*.svg");
}

// Returns one text per path in the same order, since a file that cannot be read gives an empty
// text instead of being left out; callers rely on texts[i] belonging to paths[i]. The byte total
// restarts at 0 on each call, so after many timed passes it still describes a single one.
std::vector<std::string> readAll(const std::vector<std::string>& paths, std::size_t& bytes) {
    std::vector<std::string> texts;
    bytes = 0;
    for (const std::string& p : paths) {
        texts.push_back(assets::QORAssets::getText(p).value_or(""));
        bytes += texts.back().size();
    }
    return texts;
}

// Takes the bytes of one pass and scales them by the iterations: 2,000,000 bytes over 50
// iterations are reported as 100,000,000 processed, from which the library derives the rate. The
// file count is not scaled.
void report(benchmark::State& state, std::size_t files, std::size_t bytes) {
    state.counters["files"] = double(files);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

void BM_DefinitionsRead(benchmark::State& state) {
    const std::vector<std::string> paths = definitionFiles();
    std::size_t bytes = 0;
    // The paths were collected before the loop, so searching for files is not timed. DoNotOptimize
    // keeps the compiler from dropping a result nobody uses.
    for (auto _ : state) benchmark::DoNotOptimize(readAll(paths, bytes));
    report(state, paths.size(), bytes);
}

void BM_DefinitionsParse(benchmark::State& state) {
    const std::vector<std::string> paths = definitionFiles();
    std::size_t bytes = 0;
    // Read once ahead of the loop, which leaves file access out of the timing.
    const std::vector<std::string> texts = readAll(paths, bytes);
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            assets::QORAssets::extractDefinitionsFromJSON(Dynamic::parseJson(texts[i]), paths[i]);
        }
        // Removes what this pass added, so the next one does not build on top of it. It lies
        // inside the timed loop, so the figure includes the unloading.
        assets::QORAssets::unloadDefinitions(paths);
    }
    report(state, paths.size(), bytes);
}

// The JSON text to dynamic trees alone, without building library data.
void BM_DefinitionsJsonOnly(benchmark::State& state) {
    const std::vector<std::string> paths = definitionFiles();
    std::size_t bytes = 0;
    const std::vector<std::string> texts = readAll(paths, bytes);
    for (auto _ : state)
        for (const std::string& text : texts) benchmark::DoNotOptimize(Dynamic::parseJson(text));
    report(state, paths.size(), bytes);
}

// Goes from paths to loaded definitions in one call. The texts never pass through here, so there
// is no byte total and just the file count is reported.
void BM_DefinitionsPreload(benchmark::State& state) {
    const std::vector<std::string> paths = definitionFiles();
    for (auto _ : state) {
        assets::QORAssets::preloadDefinitions(paths);
        assets::QORAssets::unloadDefinitions(paths);
    }
    state.counters["files"] = double(paths.size());
}

void BM_SvgRead(benchmark::State& state) {
    const std::vector<std::string> paths = svgFiles();
    std::size_t bytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(readAll(paths, bytes));
    report(state, paths.size(), bytes);
}

void BM_SvgParse(benchmark::State& state) {
    const std::vector<std::string> paths = svgFiles();
    std::size_t bytes = 0;
    const std::vector<std::string> texts = readAll(paths, bytes);
    std::size_t drawn = 0;
    for (auto _ : state) {
        // Restarted on each pass, so the counter gives the paths of one pass and not a sum that
        // grows with the iterations.
        drawn = 0;
        for (const std::string& text : texts) {
            tinyxml2::XMLDocument doc;
            // A file that is not valid XML, or an empty text from a failed read, is skipped, yet
            // its bytes remain in the total reported below.
            if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) continue;
            display::SVGData svg(doc);
            if (svg.image) drawn += svg.image->paths.size();
        }
    }
    report(state, paths.size(), bytes);
    state.counters["styled_paths"] = double(drawn);
}

}  // namespace

BENCHMARK(BM_DefinitionsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefinitionsParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefinitionsJsonOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefinitionsPreload)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvgParse)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
