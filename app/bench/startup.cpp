// Start-up: the real program from process start to its first front-end frame (headless, one frame,
// a fresh documents folder), beside the reading and decoding of what start-up preloads (the content's
// fonts and data files and the shared asset definitions) on its own. The start-up is also run with
// many bundle files that are never preloaded, which must not make it slower. Run from the build
// directory after the `bundle` and `kq123` targets.
#include "kqcore/Content.h"
#include "kqcore/Phonics.h"
#include "kqtest/GameStepper.h"
#include "nme/assets/Assets.h"
#include "qorkit/QORGame.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/ResetHooks.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const kPreloadedDefinitions[] = {"kqcore/assets/**/*.json", "kqworld/assets/**/*.json",
                                             "kqgames/assets/**/*.json"};

// The build's bundle, or a hard-linked copy of it with `extra` files that nothing reads: in a folder
// of their own, or beside the preloaded definitions in a folder that start-up's globs walk.
std::string bundleWith(int extra, bool besidePreloaded) {
    const fs::path bundle = fs::path(KQ_BUILD_DIR) / "bundle";
    if (extra == 0) return bundle.string();
    const fs::path copy =
        fs::path(KQ_BUILD_DIR) / ("bench-bundle-" + std::to_string(extra) + (besidePreloaded ? "-beside" : ""));
    const fs::path folder = copy / (besidePreloaded ? "kqcore/assets/unused" : "extra");
    if (!fs::exists(folder)) {
        fs::remove_all(copy);
        fs::copy(bundle, copy, fs::copy_options::recursive | fs::copy_options::create_hard_links);
        fs::create_directories(folder);
        for (int i = 0; i < extra; ++i) std::ofstream(folder / ("unused_" + std::to_string(i) + ".ogg")) << "OggS";
    }
    return copy.string();
}

int runProgram(const std::string& bundle, const std::string& docs) {
    const std::string program = std::string(KQ_BUILD_DIR) + "/app/kq123";
    // A headless run draws only the frames it writes: the first frame is written, so it is drawn.
    const std::string shot = docs + "/first-frame.png";
    std::vector<std::string> args{program, "--headless", "--frames", "1", "--screenshot", shot,
                                  "--bundle", bundle, "--docs", docs};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

void BM_ProcessStartToFirstFrontEndFrame(benchmark::State& state) {
    const std::string bundle = bundleWith(static_cast<int>(state.range(0)), state.range(1) != 0);
    const fs::path docs = fs::temp_directory_path() / "kq-bench-docs";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(docs);
        fs::create_directories(docs);
        state.ResumeTiming();
        if (runProgram(bundle, docs.string()) != 0) state.SkipWithError("kq123 failed");
    }
    state.counters["unused_files"] = double(state.range(0));
    state.counters["beside_preloaded"] = double(state.range(1));
    fs::remove_all(docs);
}
BENCHMARK(BM_ProcessStartToFirstFrontEndFrame)
    ->Args({0, 0})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_PreloadReadAndDecode(benchmark::State& state) {
    qorkit::ResetHooks::resetAll();
    nme::assets::Assets::setRoot(std::string(KQ_BUILD_DIR) + "/bundle");
    kqtest::GameStepper stepper(800, 600);
    auto game = qorkit::make<qorkit::QORGame>();
    qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
    for (auto _ : state) {
        kqcore::Content::resetForTests();
        kqcore::Phonics::reset();
        kqcore::Content::init();
        for (const char* glob : kPreloadedDefinitions) {
            std::vector<std::string> paths = qorkit::assets::QORAssets::glob(glob);
            qorkit::assets::QORAssets::preloadDefinitions(paths);
            state.PauseTiming();
            qorkit::assets::QORAssets::unloadDefinitions(paths);
            state.ResumeTiming();
        }
    }
    game.reset();
    qorkit::ResetHooks::resetAll();
}
BENCHMARK(BM_PreloadReadAndDecode)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
