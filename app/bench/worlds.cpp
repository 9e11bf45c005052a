// The frame of every world a child plays, as the real program makes it: the replay flows of
// app/tests/replay/scripts (the front end's screens, each edition's intro and worlds, the activity
// game) and practice runs of minigames (the list below), played headless at 1024 x 768 with every frame drawn
// by software GL on one core (LP_NUM_THREADS=0 unless set). Each flow runs in a process of its own
// (the program's state is process-wide) with its own documents folder and no account service.
// Frames are counted once a world (or front-end screen) has run for a second; the table gives, per
// world, slowest first, the median and 95th percentile of a frame's wall time, its CPU time
// (every thread of the process) and its allocations (the process's, software GL's shader
// compiler among them). Run from the build directory after the `bundle` target. Arguments: flow
// names (a script's name without .txt, or "minigame-N") to run only those; `--play SECONDS` lets
// each minigame run untouched that long (12 by default), to reach what a game starts late, such as
// a timer that runs once its instructions are over.
#include "../../qorkit/bench/AllocationCounter.h"

#include "kqapp/App.h"
#include "kqapp/ApplicationMain.h"
#include "nme/app/Application.h"
#include "nme/app/FrameTimeClock.h"
#include "nme/app/StageHost.h"
#include "nme/assets/Assets.h"
#include "nme/filesystem/SystemPath.h"
#include "nme/gl/GL.h"
#include "qorkit/QORWorld.h"
#include "qorkit/runtime/Random.h"
#include "vuz/VuzWorld.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <typeinfo>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kFrameRate = kqapp::ApplicationMain::FRAME_RATE;
// A world's first second (loading, its entrance) is not its steady state.
constexpr long kSettleFrames = long(kFrameRate);

const fs::path kScripts = fs::path(KQ_SOURCE_DIR) / "app/tests/replay/scripts";

// The flows that start from an empty documents folder.
const char* const kScriptFlows[] = {"new_player", "practice", "pebble_path", "lantern_lane_new_player",
                                    "summit_quest", "activity_game"};

// Practice: the player list's Practice button, the practice menu, the game at `x, y` of the
// list, the letter-sound s; then the game runs untouched for `playSeconds`.
std::string minigameScript(int x, int y, double playSeconds) {
    constexpr long kLastTap = 743;
    std::ostringstream s;
    s << "f420 down 512 698\nf424 up 512 698\nf510 down 188 68\nf513 up 188 68\nf590 down 512 497\n"
         "f593 up 512 497\n";
    s << "f660 down " << x << ' ' << y << "\nf663 up " << x << ' ' << y << '\n';
    s << "f740 down 202 243\nf" << kLastTap << " up 202 243\n";
    s << 'f' << kLastTap + long(playSeconds * kFrameRate) << " quit\n";
    return s.str();
}

// Where each minigame sits in the practice menu's list (1024 x 768 stage): the letter-sound games'
// two rows, then the blending and segmenting games' row.
const int kMinigames[][2] = {{273, 331}, {369, 331}, {464, 331}, {560, 331}, {655, 331}, {751, 331},
                             {273, 427}, {369, 427}, {464, 427}, {560, 427},
                             {273, 625}, {369, 625}, {464, 625}, {560, 625}, {655, 625}, {751, 625}};

struct Sample {
    double wallMs, cpuMs;
    long allocations;
};

std::string demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? text.get() : name;
}

// The current world's class, with the screen a front-end world shows.
std::string worldName() {
    const auto& app = kqapp::App::instance();
    if (!app || !app->world) return "(no world)";
    qorkit::QORWorld& world = *app->world;
    std::string name = demangled(typeid(world).name());
    if (auto* frontEnd = dynamic_cast<vuz::VuzWorld*>(&world))
        if (frontEnd->ui() && frontEnd->ui()->get_screen()) name += " / " + frontEnd->ui()->get_screen()->id;
    return name;
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// In the child: the program's start-up as main() makes it, then its frames one by one, timed,
// paced to real time as a replay is (services and decoding threads answer in real time).
[[noreturn]] void playFlow(const fs::path& dir, const fs::path& script, std::FILE* out) {
    const auto options = nme::app::LaunchOptions::parse(
        {"--headless", "--bundle", std::string(KQ_BUILD_DIR) + "/bundle", "--docs", (dir / "docs").string(), "--replay",
         script.string(), "--seed", "1"},
        false);
    nme::assets::Assets::setRoot(options.bundle);
    nme::filesystem::SystemPath::setDocumentsDirectory(options.docs);
    options.checkPaths(nme::assets::Assets::root());
    nme::app::Application::setOptions(options);
    static qorkit::MersenneRandom seeded(1);
    qorkit::Random::setCurrent(&seeded);
    kqapp::ApplicationMain::main();
    nme::app::StageHost& host = *nme::app::Application::host();
    host.setDrawing(nme::app::StageHost::Drawing::EveryFrame);
    host.clock().setPaced(false);
    nme::app::FrameTimeClock frameTime(host.clock(), qorkit::Clock::current());
    qorkit::Clock::setCurrent(&frameTime);

    std::string current;
    long inWorld = 0;
    double due = wallSeconds();
    for (bool more = true; more;) {
        const double wall = wallSeconds(), cpu = cpuSeconds();
        const long allocations = bench::allocations.load();
        more = host.frame();
        // The driver may keep a frame's drawing queued past the swap (an offscreen window's swap
        // waits for nothing): the frame is done when its pixels are.
        glFinish();
        const Sample s{(wallSeconds() - wall) * 1e3, (cpuSeconds() - cpu) * 1e3, bench::allocations.load() - allocations};
        const std::string name = worldName();
        if (name != current) {
            current = name;
            inWorld = 0;
        } else if (++inWorld >= kSettleFrames) {
            std::fprintf(out, "%s\t%.4f\t%.4f\t%ld\n", name.c_str(), s.wallMs, s.cpuMs, s.allocations);
        }
        due += 1.0 / kFrameRate;
        const double now = wallSeconds();
        if (now < due) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
        else due = now;  // a slow frame is not caught up with a burst
    }
    std::fflush(out);
    std::_Exit(0);  // the program's teardown is not what is measured
}

struct Flow {
    std::string name;
    std::string script;  // its text
};

std::vector<Flow> flows(const std::vector<std::string>& only, double playSeconds) {
    std::vector<Flow> all;
    for (const char* name : kScriptFlows) {
        std::ifstream in(kScripts / (std::string(name) + ".txt"));
        std::ostringstream text;
        // Screenshots are not frames a child sees.
        for (std::string line; std::getline(in, line);)
            if (line.find(" shot ") == std::string::npos) text << line << '\n';
        all.push_back({name, text.str()});
    }
    for (std::size_t i = 0; i < std::size(kMinigames); ++i)
        all.push_back({"minigame-" + std::to_string(i + 1), minigameScript(kMinigames[i][0], kMinigames[i][1], playSeconds)});
    if (only.empty()) return all;
    std::erase_if(all, [&](const Flow& f) { return std::find(only.begin(), only.end(), f.name) == only.end(); });
    return all;
}

// Runs the flow in a child process; its samples by world.
std::map<std::string, std::vector<Sample>> measure(const Flow& flow) {
    const fs::path dir = fs::path(KQ_BUILD_DIR) / "bench-worlds" / flow.name;
    fs::remove_all(dir);
    fs::create_directories(dir / "docs");
    // No account service: an address where nothing answers, on this machine.
    std::ofstream(dir / "docs/settings.json") << R"({"server_address":"http://127.0.0.1:9"})";
    std::ofstream(dir / "script.txt") << flow.script;
    const fs::path samples = dir / "samples.tsv";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        std::FILE* out = std::fopen(samples.c_str(), "w");
        const bool logged = std::freopen((dir / "log.txt").c_str(), "w", stdout) &&
                            std::freopen((dir / "log.txt").c_str(), "a", stderr);
        if (!out || !logged) std::_Exit(126);
        playFlow(dir, dir / "script.txt", out);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "%s: the run failed (see %s)\n", flow.name.c_str(), (dir / "log.txt").c_str());
    std::map<std::string, std::vector<Sample>> byWorld;
    std::ifstream in(samples);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name;
        Sample s{};
        if (std::getline(fields, name, '\t') && fields >> s.wallMs >> s.cpuMs >> s.allocations)
            byWorld[name].push_back(s);
    }
    return byWorld;
}

template <class T>
T quantile(std::vector<T> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LP_NUM_THREADS", "0", 0);
    std::vector<std::string> only;
    double playSeconds = 12;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--play" && i + 1 < argc) playSeconds = std::max(1.0, std::atof(argv[++i]));
        else only.push_back(argv[i]);
    }
    struct Row {
        std::string world, flow;
        std::vector<Sample> samples;
    };
    std::vector<Row> rows;
    for (const Flow& flow : flows(only, playSeconds)) {
        for (auto& [world, samples] : measure(flow)) {
            auto same = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.world == world; });
            if (same == rows.end()) rows.push_back({world, flow.name, std::move(samples)});
            else same->samples.insert(same->samples.end(), samples.begin(), samples.end());
        }
    }
    auto median = [](const Row& r, double Sample::*field) {
        std::vector<double> v;
        for (const Sample& s : r.samples) v.push_back(s.*field);
        return quantile(v, 0.5);
    };
    std::sort(rows.begin(), rows.end(),
              [&](const Row& a, const Row& b) { return median(a, &Sample::wallMs) > median(b, &Sample::wallMs); });
    std::printf("| world | first seen in | frames | wall ms median | wall ms p95 | cpu ms median | allocs/frame median | "
                "allocs/frame max |\n|---|---|---|---|---|---|---|---|\n");
    for (const Row& r : rows) {
        std::vector<double> walls;
        std::vector<long> allocations;
        for (const Sample& s : r.samples) {
            walls.push_back(s.wallMs);
            allocations.push_back(s.allocations);
        }
        std::printf("| %s | %s | %zu | %.2f | %.2f | %.2f | %ld | %ld |\n", r.world.c_str(), r.flow.c_str(),
                    r.samples.size(), median(r, &Sample::wallMs), quantile(walls, 0.95), median(r, &Sample::cpuMs),
                    quantile(allocations, 0.5), *std::max_element(allocations.begin(), allocations.end()));
    }
    return 0;
}
