// A local file the game last read or wrote, then changed (or not) by another hand.
#include "TempDir.h"

#include "qorkit/runtime/ResetHooks.h"
#include "vuz/LocalFileWatch.h"
#include "vuz/VuzUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using vuz::LocalFileWatch;
using vuz::VuzUtils;

namespace {

// Writes behind the game's back, past VuzUtils, so the watch has no record of it; the stream
// closes at the end of the statement, which hands the text over before the next look.
void put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::trunc) << text; }

}  // namespace

TEST(LocalFileWatch, TellsAnotherHandsFileFromTheGamesOwn) {
    struct Row {
        const char* what;
        void (*change)(const std::string& path);
        bool changed;
    };
    const Row rows[] = {
        {"left alone", [](const std::string&) {}, false},
        {"written over in place", [](const std::string& p) { put(p, R"({"players":[1,2]})"); }, true},
        {"another file renamed into its place",
         [](const std::string& p) {
             // The path then names another file that was itself never written over, so a look at
             // the old file alone would miss it.
             put(p + ".new", R"({"players":[]})");
             std::rename((p + ".new").c_str(), p.c_str());
         },
         true},
        {"removed (nothing of it can be lost)", [](const std::string& p) { std::remove(p.c_str()); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Forgets what an earlier row recorded; the check before the first read depends on that.
        qorkit::ResetHooks::resetAll();
        vuztest::TempDir dir;
        const std::string path = dir.file("user.json");
        put(path, R"({"players":[]})");
        EXPECT_FALSE(LocalFileWatch::changedUnseen(path)) << "nothing known of a file never read";
        // Reading is what gives the watch its state to compare with.
        VuzUtils::readFileText(path);
        row.change(path);
        EXPECT_EQ(LocalFileWatch::changedUnseen(path), row.changed);
        // The game's own write makes it the game's again.
        VuzUtils::writeFileText(path, R"({"players":[3]})");
        EXPECT_FALSE(LocalFileWatch::changedUnseen(path));
    }
}

// A file still being copied is not taken until it stays the same from one look to the next.
TEST(LocalFileWatch, AChangeHasSettledOnceTwoLooksFindTheSameFile) {
    qorkit::ResetHooks::resetAll();
    vuztest::TempDir dir;
    const std::string path = dir.file("user.json");
    VuzUtils::writeFileText(path, "{}");
    EXPECT_FALSE(LocalFileWatch::changedAndSettled(path));
    put(path, R"({"players":[)");
    EXPECT_FALSE(LocalFileWatch::changedAndSettled(path)) << "first look";
    put(path, R"({"players":[1]})");
    EXPECT_FALSE(LocalFileWatch::changedAndSettled(path)) << "still growing";
    // Each call is itself a look: the first met the partial text, the second a longer one, and
    // this third finds what the second found. An extra call in between would settle the change
    // sooner.
    EXPECT_TRUE(LocalFileWatch::changedAndSettled(path));
    VuzUtils::readFileText(path);
    EXPECT_FALSE(LocalFileWatch::changedAndSettled(path)) << "seen";
}
