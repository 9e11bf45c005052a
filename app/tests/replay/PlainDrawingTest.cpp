// The fast drawing against the plain one (--plain-render), frame by frame: each flow is played
// twice from one script and seed, headless, where the game's clocks follow the frames so both runs
// show the same scene at every frame. Runs of consecutive frames are compared where the camera
// moves or scales, since pictures kept across frames, shared picture textures and hidden rows
// go wrong there; wherever the plain frame is one flat colour, the fast one must show it
// (FlatAreaComparison). The frames that differ stay in the test's folder, each beside its
// plain twin and a picture of where they differ.
#include "FlatAreaComparison.h"
#include "ReplayFixture.h"

#include "nme/image/PngCodec.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace replaytest {

namespace {

namespace fs = std::filesystem;

struct Flow {
    const char* name;
    const char* script;  // of scripts/, timed in frames
    long frames;         // run this long: past the last frame compared
    std::vector<std::pair<long, long>> compared;  // runs of consecutive frames, first and last
};

std::ostream& operator<<(std::ostream& out, const Flow& flow) { return out << flow.name; }

const Flow kFlows[] = {
    // The front end's screens sliding in and out, then the first edition's intro (the ship in
    // space, the storm, the dive to the islands), the island map with the crash, and the meadow.
    {"FirstEdition", "pebble_path.txt", 2170,
     {{415, 445}, {606, 636}, {1180, 1210}, {1495, 1525}, {1595, 1625}, {1900, 1930}, {2130, 2160}}},
    // The second edition's first journey, the monster dropping in and led along the path to its
    // exit, then the world map and the first village.
    {"SecondEdition", "lantern_lane_new_player.txt", 5030,
     {{3440, 3470}, {3700, 3730}, {4655, 4685}, {4770, 4800}, {4990, 5020}}},
    // The third edition's first galaxy, the ship flying to the planet tapped, its landing and the
    // planet's first room.
    {"ThirdEdition", "summit_quest.txt", 4300, {{3700, 3730}, {3765, 3795}, {3880, 3910}, {4250, 4280}}},
    // The dash game: the cage's pads closing, the camera drawing back once the villager is free,
    // the hop to the path's first pad with the camera following.
    {"DashGame", "practice_dash.txt", 2000, {{1275, 1305}, {1380, 1410}, {1955, 1985}}},
};

std::vector<std::uint8_t> fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "%06x", rgb);
    return text;
}

// The counts a headless run logs of its drawing ("[nme] Drawing: frames=N ..."), by name.
std::map<std::string, long> drawingCounts(const std::string& log) {
    std::map<std::string, long> counts;
    const std::string mark = "[nme] Drawing: ";
    const std::size_t at = log.rfind(mark);
    if (at == std::string::npos) {
        ADD_FAILURE() << "the run logged no drawing counts";
        return counts;
    }
    std::istringstream rest(log.substr(at + mark.size()));
    std::string line;
    std::getline(rest, line);
    std::istringstream words(line);
    for (std::string word; words >> word;)
        if (const std::size_t equals = word.find('='); equals != std::string::npos)
            counts[word.substr(0, equals)] = std::strtol(word.c_str() + equals + 1, nullptr, 10);
    return counts;
}

// A frame number of a script line ("f390 ..."), or -1 for a comment or a blank line.
long frameOf(const std::string& line) {
    if (line.empty() || line[0] == '#') return -1;
    EXPECT_EQ(line[0], 'f') << "a line not timed in frames: " << line;
    return std::strtol(line.c_str() + 1, nullptr, 10);
}

class PlainDrawing : public ReplayFixture, public ::testing::WithParamInterface<Flow> {
protected:
    // The flow's script with its own shots left out and one of each compared frame, named
    // `<prefix>-<frame>.png`, in frame order.
    fs::path scriptShooting(const std::string& prefix) const {
        std::vector<long> shots;
        for (const auto& [first, last] : GetParam().compared)
            for (long f = first; f <= last; ++f) shots.push_back(f);
        const fs::path path = dir / (prefix + "_" + GetParam().script);
        std::ifstream in(std::string(KQ_TEST_DIR) + "/scripts/" + GetParam().script);
        std::ofstream out(path);
        std::size_t next = 0;
        for (std::string line; std::getline(in, line);) {
            const long at = frameOf(line);
            if (at < 0) continue;
            for (; next < shots.size() && shots[next] < at; ++next)
                out << "f" << shots[next] << " shot " << shotName(prefix, shots[next]) << "\n";
            if (line.find(" shot ") == std::string::npos) out << line << "\n";
        }
        for (; next < shots.size(); ++next) out << "f" << shots[next] << " shot " << shotName(prefix, shots[next]) << "\n";
        return path;
    }
    static std::string shotName(const std::string& prefix, long frame) {
        return prefix + "-" + std::to_string(frame) + ".png";
    }
};

TEST_P(PlainDrawing, FastFramesShowThePlainFramesFlatColours) {
    const Flow& flow = GetParam();
    // Each run keeps documents of its own: both make the same player.
    const fs::path fastDocs = docs, plainDocs = dir / "plain-docs";
    fs::create_directories(plainDocs);
    fs::copy_file(fastDocs / "settings.json", plainDocs / "settings.json");
    const pid_t fast = start(scriptShooting("fast").string(), flow.frames);
    docs = plainDocs;
    const pid_t plain = start(scriptShooting("plain").string(), flow.frames, 1, {"--plain-render"});
    const Outcome fastRun = finish(fast), plainRun = finish(plain);
    expectCleanExit(fastRun);
    expectCleanExit(plainRun);
    // The plain run drew the plain way, or the frames would hold the fast way up to itself: no
    // shortcut of the fast way taken, which the fast run shows it does take.
    auto fastCounts = drawingCounts(fastRun.err), plainCounts = drawingCounts(plainRun.err);
    EXPECT_GT(fastCounts["pictures"] + fastCounts["shared"], 0);
    EXPECT_GT(fastCounts["reused"], 0);
    EXPECT_GT(plainCounts["frames"], 0);
    EXPECT_EQ(plainCounts["multisampled"], plainCounts["frames"]);
    EXPECT_GT(plainCounts["tessellated"], 0);
    for (const char* shortcut : {"reused", "pictures", "shared", "banded", "backdrops", "hiding"})
        EXPECT_EQ(plainCounts[shortcut], 0) << shortcut;
    if (HasFailure()) return;

    long framesDiffering = 0, pixelsDiffering = 0;
    std::ostringstream report;
    for (const auto& [first, last] : flow.compared)
        for (long frame = first; frame <= last; ++frame) {
            const fs::path fastShot = dir / shotName("fast", frame), plainShot = dir / shotName("plain", frame);
            const auto fastImage = nme::image::PngCodec::decode(fileBytes(fastShot));
            const auto plainImage = nme::image::PngCodec::decode(fileBytes(plainShot));
            if (!fastImage || !plainImage) {
                ADD_FAILURE() << "frame " << frame << " was not written by both runs (" << fastShot << ", " << plainShot
                              << ")";
                continue;
            }
            const FlatAreaComparison comparison(*plainImage, *fastImage);
            ASSERT_TRUE(comparison.sameSize()) << "frame " << frame;
            if (comparison.mismatched() == 0) {
                fs::remove(fastShot);
                fs::remove(plainShot);
                continue;
            }
            ++framesDiffering;
            pixelsDiffering += comparison.mismatched();
            const fs::path difference = dir / ("difference-" + std::to_string(frame) + ".png");
            const auto png = nme::image::PngCodec::encode(comparison.difference());
            std::ofstream(difference, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                              std::streamsize(png.size()));
            report << "\n  frame " << frame << ": " << comparison.mismatched() << " pixels ("
                   << difference.filename().string() << "), first at";
            for (const auto& m : comparison.firstMismatches())
                report << " (" << m.x << ", " << m.y << ") plain " << hex(m.plain) << " fast " << hex(m.fast) << ";";
        }
    EXPECT_EQ(framesDiffering, 0) << flow.name << ": " << pixelsDiffering
                                  << " pixels of flat areas of the plain frames differ in the fast ones, in " << dir
                                  << " beside fast-N.png and plain-N.png:" << report.str();
}

INSTANTIATE_TEST_SUITE_P(Flows, PlainDrawing, ::testing::ValuesIn(kFlows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace replaytest
