/*
 * Builds a small bundle on disk and checks that assets are found, listed and read by id, and that
 * no id leads out of the bundle. The fixture gives each test a fresh directory, points the static
 * Assets root at it and collects the log lines in a vector. The listing tests compare the cached
 * whole list with reads of one folder; the others send ids through resolve and the typed readers.
 * Since the list is cached, files added later stay unseen until clearCache, and the order of calls
 * inside a test matters.
 */
#include "nme/assets/Assets.h"
#include "nme/display/BitmapData.h"
#include "nme/filesystem/File.h"
#include "nme/media/Sound.h"
#include "nme/utils/SystemLog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using nme::assets::Assets;
using nme::filesystem::File;
namespace fs = std::filesystem;

namespace {

// A bundle in a temporary directory, with a secret beside it that no id may reach.
class Bundle : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the XXXXXX in place, so it needs a writable buffer,
        // and pattern holds the finished path afterwards.
        std::string pattern = (fs::temp_directory_path() / "kq-bundle-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        base = pattern;
        root = base / "bundle";
        fs::create_directories(root / "kqcore/assets/sfx");
        fs::create_directories(root / "kq1/data");
        File::write((root / "kqcore/assets/sfx/pop.wav").string(), wav());
        File::write((root / "kq1/data/levels.json").string(), "{\"levels\":[]}");
        // It begins with the Ogg signature, so it is recognised as Ogg and fails only when
        // decoded. The noise.ogg written further down fails earlier, for lack of any known
        // signature.
        File::write((root / "kq1/data/broken.ogg").string(), "OggS but nothing else");
        File::write((root / "b.txt").string(), "b");
        File::write((base / "secret.txt").string(), "secret");
        // Two of the links leave the bundle, one to a file and one to the whole base directory;
        // the third stays inside and has to keep working.
        fs::create_symlink(base / "secret.txt", root / "kq1/escape.txt");
        fs::create_symlink(base, root / "outside");
        fs::create_symlink(root / "b.txt", root / "kq1/inner-link.txt");
        Assets::setRoot(root.string());
        nme::utils::SystemLog::setSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture and must be gone before the fixture is.
        nme::utils::SystemLog::setSink({});
        // remove_all deletes links without following them, so "outside", which points back at
        // base, causes no loop.
        fs::remove_all(base);
    }

    // Makes the shortest useful sound: a 44 byte header and 8 bytes of silence, 52 in all. At 2
    // bytes a frame that is 4 frames of mono at 8000 Hz, or 0.5 ms.
    static std::string wav() {
        std::string b = "RIFF";
        // Writes the low n bytes of v, lowest first, whatever the byte order of the machine.
        auto le = [&](std::uint32_t v, int n) { for (int i = 0; i < n; ++i) b.push_back(static_cast<char>(v >> (8 * i))); };
        // The RIFF size counts what follows its own field: 36 bytes of header and 8 of data.
        le(36 + 8, 4);
        b += "WAVEfmt ";
        le(16, 4); le(1, 2); le(1, 2); le(8000, 4); le(16000, 4); le(2, 2); le(16, 2);
        b += "data";
        le(8, 4);
        b += std::string(8, '\0');
        return b;
    }

    // base is the temporary directory that is removed at the end; root is the bundle inside it, so
    // files in base but not in root are out of bounds.
    fs::path base, root;
    std::vector<std::string> log;
};

TEST_F(Bundle, ListIsSortedCachedAndConfined) {
    std::vector<std::string> expected = {"b.txt", "kq1/data/broken.ogg", "kq1/data/levels.json", "kq1/inner-link.txt",
                                         "kqcore/assets/sfx/pop.wav"};
    // Neither escape.txt nor anything under outside is listed, while the link that stays in the
    // bundle is.
    EXPECT_EQ(Assets::list(), expected);
    File::write((root / "a-new-file.txt").string(), "late");
    // The file is on disk by now, but both list and exists still answer from the cached list.
    EXPECT_EQ(Assets::list(), expected);
    EXPECT_FALSE(Assets::exists("a-new-file.txt"));
    Assets::clearCache();
    EXPECT_TRUE(Assets::exists("a-new-file.txt"));
    EXPECT_EQ(Assets::list().front(), "a-new-file.txt");
}

// One folder read alone gives what the whole list holds under it, and nothing through a link.
TEST_F(Bundle, ListUnderOneFolderAgreesWithTheWholeList) {
    // This link stays within the bundle, so its absence from the results comes from not following
    // folder links, not from confinement.
    fs::create_symlink(root / "kq1", root / "kq1-link");
    const std::vector<std::string> kq1 = {"kq1/data/broken.ogg", "kq1/data/levels.json", "kq1/inner-link.txt"};
    const struct {
        std::string folder;
        std::vector<std::string> ids;
    } cases[] = {
        {"kq1", kq1},
        {"kq1/data", {"kq1/data/broken.ogg", "kq1/data/levels.json"}},
        {"kqcore/assets", {"kqcore/assets/sfx/pop.wav"}},
        {"kq", {}},               // a name's start is not a folder
        {"b.txt", {}},            // a file is not a folder
        {"no/such", {}},
        {"outside", {}},          // a link out of the bundle
        {"kq1-link", {}},         // a link within it: the whole list does not follow it either
        {"kq1/../kq1", {}},
        {"/kq1", {}},
    };
    // This pass has to come before list() is called two lines down, as it covers folders read
    // alone. The same cases run again afterwards, when the whole list is there to answer from.
    for (const auto& c : cases) EXPECT_EQ(Assets::listUnder(c.folder), c.ids) << "before the list: " << c.folder;
    // The second argument keeps only ids with that ending.
    EXPECT_EQ(Assets::listUnder("kq1", ".json"), std::vector<std::string>{"kq1/data/levels.json"});
    EXPECT_EQ(Assets::listUnder(""), Assets::list());
    for (const auto& c : cases) EXPECT_EQ(Assets::listUnder(c.folder), c.ids) << "from the list: " << c.folder;
    EXPECT_EQ(Assets::listUnder("kq1", ".json"), std::vector<std::string>{"kq1/data/levels.json"});
}

TEST_F(Bundle, IdsOutsideTheRootAreRefused) {
    struct Case { std::string id; bool resolves; };
    // resolve judges the form of an id and where it leads, not whether a file is there. An id is
    // refused for an absolute path, a dot segment, an empty segment, a backslash or a link out of
    // the root. The last case gives its length, 11, because a plain literal would end at the zero
    // byte and become the valid id b.txt.
    Case cases[] = {
        {"kq1/data/levels.json", true},
        {"kq1/data/missing.json", true},  // well formed, just not there
        {"kq1/inner-link.txt", true},
        {"../secret.txt", false},
        {"kq1/../../secret.txt", false},
        {"kq1/./data/levels.json", false},
        {"/etc/passwd", false},
        {(base / "secret.txt").string(), false},
        {"kq1//data/levels.json", false},
        {"kq1/escape.txt", false},
        {"outside/secret.txt", false},
        {"kq1\\..\\..\\secret.txt", false},
        {"", false},
        {std::string("b.txt\0/../x", 11), false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Assets::resolve(c.id).has_value(), c.resolves) << c.id;
        // The readers are asked as well, since a refusal in resolve is worth nothing if one of
        // them opens the path by another way.
        if (!c.resolves) {
            EXPECT_FALSE(Assets::getText(c.id)) << c.id;
            EXPECT_FALSE(Assets::getBytes(c.id)) << c.id;
            EXPECT_FALSE(Assets::exists(c.id)) << c.id;
        }
    }
    for (auto& line : log) EXPECT_EQ(line.find("secret\n"), std::string::npos);
}

TEST_F(Bundle, TypedReadsAndOneLogLinePerBrokenAsset) {
    EXPECT_EQ(*Assets::getText("kq1/data/levels.json"), "{\"levels\":[]}");
    auto bytes = Assets::getBytes("kqcore/assets/sfx/pop.wav");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->length(), wav().size());
    auto sound = Assets::getSound("kqcore/assets/sfx/pop.wav");
    ASSERT_TRUE(sound);
    EXPECT_DOUBLE_EQ(sound->get_length(), 0.5);  // 4 frames at 8 kHz

    // Three rounds of the same failures must leave one line for each asset, not three.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Assets::getSound("kq1/data/broken.ogg"));
        // The file is perfectly good text; it is broken only when asked for as an image.
        EXPECT_FALSE(Assets::getBitmapData("kq1/data/levels.json"));
        EXPECT_FALSE(Assets::getText("kq1/data/missing.json"));
    }
    // Each line names the file and what is wrong with it.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "[nme] unreadable sound (damaged Ogg Vorbis data): kq1/data/broken.ogg",
                       "[nme] unreadable image (not a PNG or JPEG file): kq1/data/levels.json",
                       "[nme] missing asset: kq1/data/missing.json",
                   }));
    // The eight signature bytes alone make it a PNG by type with no image behind them, so the
    // message speaks of damage and not of an unknown format.
    File::write((root / "kq1/data/cut.png").string(), "\x89PNG\r\n\x1a\n");
    File::write((root / "kq1/data/noise.ogg").string(), "noise");
    EXPECT_FALSE(Assets::getBitmapData("kq1/data/cut.png"));
    EXPECT_FALSE(Assets::getSound("kq1/data/noise.ogg"));
    // Index 3 follows the three lines checked above. at() throws if a line is missing, where []
    // would read past the end.
    EXPECT_EQ(log.at(3), "[nme] unreadable image (damaged PNG data, or over the size cap): kq1/data/cut.png");
    EXPECT_EQ(log.at(4), "[nme] unreadable sound (not an Ogg Vorbis, WAV or tracker module file): kq1/data/noise.ogg");
}

}  // namespace
