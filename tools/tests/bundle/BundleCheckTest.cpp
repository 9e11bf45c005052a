// The bundle check: every path listed in assets-src/required.txt is in the built bundle and reads
// as what its ending says (fonts with their pages, PNG images, TrueType files, decodable sounds).
#include "BundleCheckFiles.h"
#include "kqtest/AssetSources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace bundlecheck;

namespace {

// Holds the built bundle against two asset tables and also walks all its files. Paths from
// required.txt go through checkOne, which picks a test by file ending; lines from
// required-symbols.txt are looked up among the clips read from the bundle's JSON. Problems are
// reported entry by entry, so one run shows them all, while an empty table stops its test, as it
// would otherwise pass with nothing checked.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(s);
    for (std::string part; std::getline(ss, part, sep);)
        if (!part.empty()) out.push_back(part);
    return out;
}

// Returns the problem, or an empty string when there is none. Sounds are recognised by the
// bundle's file name, since the listed path may end in ".wav" or ".mp3". Endings not named here
// need only exist.
std::string checkOne(const fs::path& root, const std::string& path) {
    fs::path file = root / bundleName(path);
    if (!fs::is_regular_file(file)) return "missing";
    if (endsWith(file.string(), ".ogg")) {
        double ms = oggLengthMs(file);
        if (ms <= 0) return "not a decodable Ogg Vorbis sound";
    } else if (endsWith(path, ".png")) {
        if (!isPng(file)) return "not a PNG image";
    } else if (endsWith(path, ".ottf") || endsWith(path, ".ttf")) {
        std::string head = readText(file).substr(0, 4);
        // The length 4 is given because the literal starts with a zero byte, at which a plain
        // conversion would stop.
        if (head != std::string("\0\1\0\0", 4) && head != "true") return "not a TrueType font";
    } else if (endsWith(path, ".fnt")) {
        std::string text = readText(file);
        size_t at = text.find("file=\"");
        if (text.rfind("info ", 0) != 0 || at == std::string::npos) return "not an AngelCode text font";
        // Takes the text between the quotes: with at = 10 and the closing quote at 22, the length
        // is 22 - 10 - 6 = 6, as in "ui.png".
        std::string page = text.substr(at + 6, text.find('"', at + 6) - at - 6);
        if (!isPng(file.parent_path() / page)) return "page image " + page + " missing or not PNG";
    }
    return "";
}

}  // namespace

TEST(BundleCheck, EveryNamedPathExistsAndReads) {
    fs::path root = bundleDir();
    ASSERT_TRUE(fs::is_directory(root)) << "no bundle at " << root << " (build the 'bundle' target)";
    std::vector<std::string> paths = kqtest::assetTableLines("required.txt");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        std::string problem = checkOne(root, path);
        EXPECT_EQ(problem, "") << path;
    }
}

TEST(BundleCheck, BundleHoldsNoStrayBuildFiles) {
    for (const auto& entry : fs::recursive_directory_iterator(bundleDir())) {
        std::string name = entry.path().filename().string();
        EXPECT_NE(name[0], '.') << entry.path();
        EXPECT_FALSE(endsWith(name, ".tmp")) << entry.path();
    }
}

TEST(BundleCheck, EveryJsonFileParses) {
    for (const auto& entry : fs::recursive_directory_iterator(bundleDir())) {
        if (entry.path().extension() != ".json") continue;
        // With false as the last argument a bad file gives a discarded value instead of throwing,
        // so the walk goes on to the others.
        EXPECT_FALSE(nlohmann::json::parse(readText(entry.path()), nullptr, false).is_discarded())
            << entry.path() << " is not JSON";
    }
}

TEST(BundleCheck, EveryNamedClipExistsWithItsLabels) {
    const auto& clips = clipsInBundle(bundleDir());
    std::vector<std::string> lines = kqtest::assetTableLines("required-symbols.txt");
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        // A line is a clip name, then optionally a tab and labels parted by commas. Without a tab,
        // find gives npos, the whole line is the name, and only the clip's existence is checked.
        std::string name = line.substr(0, line.find('\t'));
        std::string labels = line.find('\t') == std::string::npos ? "" : line.substr(line.find('\t') + 1);
        auto it = clips.find(name);
        if (it == clips.end()) {
            ADD_FAILURE() << "no clip " << name;
            continue;
        }
        for (const std::string& label : split(labels, ','))
            EXPECT_TRUE(it->second.count(label)) << name << " has no label " << label;
    }
}
