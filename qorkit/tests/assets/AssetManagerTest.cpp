/*
 * Exercises QORAssets over a fake platform whose files are set with put and whose reads are
 * logged. A test typically puts some files, asks QORAssets for them by path or glob, and compares
 * the result. Where caching matters, platform.reads shows whether a file was read again, and
 * listCached shows the entries with their tags. AssetManager is another name for the shared
 * fixture, which supplies the platform; the tests of glob expressions need no files and do without
 * it.
 */
#include "kqtest/FakeAssetPlatform.h"

#include "nme/image/Image.h"
#include "nme/image/PngCodec.h"
#include "nme/utils/SystemLog.h"
#include "qorkit/QORObject.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Regex.h"
#include "qorkit/sys/flash/Node.h"

#include <gtest/gtest.h>
#include "kqtest/ErrorText.h"
#include <tinyxml2.h>

using namespace qorkit;
using assets::QORAssets;

namespace {

// A 2 by 2 image takes 2 * 2 * 4 = 16 RGBA bytes; all 0xFF makes it opaque white.
std::vector<uint8_t> tinyPng() {
    nme::image::Image img;
    img.width = img.height = 2;
    img.rgba.assign(16, 0xFF);
    return nme::image::PngCodec::encode(img);
}

using kqtest::errorOf;

// The part named dot is 2 units wide and the whole picture 10, so the width of a node tells
// whether a path ending in ":dot" gave the part or the whole.
constexpr const char* kSvg = R"X(<svg width="10" height="10"><defs><rect id="dot" x="0" y="0" width="2" height="2" fill="red"/></defs>
  <rect x="0" y="0" width="10" height="10" fill="blue"/><use xlink:href="#dot" x="4"/></svg>)X";

}  // namespace

using AssetManager = fake::AssetsTest;

TEST(AssetGlobs, ExpressionsAndMatches) {
    EXPECT_EQ(QORAssets::globToRegex("kqcore/assets/**/*.json"), "^kqcore/assets/(.*/|)[^/]*\\.json$");
    struct Case {
        const char* glob;
        const char* path;
        bool matches;
    };
    // "?" stands for any one character, the slash included, so a?b matches a/b. Two stars without
    // a slash after them do not cross folders: a**b matches axxb but not ax/xb.
    const Case cases[] = {
        {"*.png", "a.png", true},
        {"*.png", "dir/a.png", false},
        {"**/*.png", "a.png", true},
        {"**/*.png", "x/y/z/a.png", true},
        {"kqcore/assets/**/*.json", "kqcore/assets/a.json", true},
        {"kqcore/assets/**/*.json", "kqcore/assets/ui/deep/a.json", true},
        {"kqcore/assets/**/*.json", "kqcore/assets/a.json.bak", false},
        {"kqcore/assets/**/*.json", "kqcore/assetsXa.json", false},
        {"a?b", "a/b", true},
        {"a**b", "axxb", true},
        {"a**b", "ax/xb", false},
        {"img[0-9].png", "img7.png", true},  // other characters keep their expression meaning
        {"a\\b", "a\\b", true},
        {"Sfx/*.ogg", "sfx/a.ogg", false},
    };
    for (const Case& c : cases) EXPECT_EQ(QORAssets::globRegex(c.glob).match(c.path), c.matches) << c.glob << " " << c.path;
    EXPECT_EQ(&QORAssets::globRegex("*.png"), &QORAssets::globRegex("*.png"));  // compiled once
}

// A glob compares the pattern's literal start and end before its regex; the answers are the regex's own.
TEST_F(AssetManager, GlobsAnswerAsTheirRegexOverTheWholeList) {
    for (const char* path : {"a.png", "b/x.png", "b/c/y.png", "b/c/d/w.json", "bb/z.png", "b.png", "a\\b", "img7.png", "b/x.pngx"})
        platform.put(path, "x");
    for (const char* glob : {"**/*.png", "b/**/*.png", "b/*.png", "b?/*.png", "bb/*", "b/c/**/*", "b*", "a\\b", "?.png",
                             "img[0-9].png", "b/x.png", "b/x.png*", "*.png?", "b/(x|y).png", "b/*/y.png", "**/c/y.png"})
        EXPECT_EQ(QORAssets::glob(glob), QORAssets::list(QORAssets::globRegex(glob))) << glob;
    // b/c/d/w.json fails on its ending and b/x.pngx on the closing $. The result is in path order,
    // not in the order of the put calls.
    EXPECT_EQ(QORAssets::glob("b/**/*.png"), (std::vector<std::string>{"b/c/y.png", "b/x.png"}));
}

TEST_F(AssetManager, ListingAndPlainReads) {
    platform.put("b/x.png", tinyPng());
    platform.put("a.png", tinyPng());
    platform.put("b/c/y.json", "{}");
    EXPECT_EQ(&QORAssets::list(), &QORAssets::list());
    EXPECT_EQ(QORAssets::glob("**/*.png"), (std::vector<std::string>{"a.png", "b/x.png"}));
    EXPECT_EQ(QORAssets::glob("*.png"), (std::vector<std::string>{"a.png"}));
    // The expression is not tied to the start, so list with a Regex searches within each path
    // instead of matching it whole.
    Regex json("json$");
    EXPECT_EQ(QORAssets::list(json), (std::vector<std::string>{"b/c/y.json"}));
    EXPECT_TRUE(QORAssets::exists("a.png"));
    EXPECT_FALSE(QORAssets::exists("z.png"));
    EXPECT_EQ(QORAssets::docsDirectory().value_or(""), "/docs");
    platform.put("new.png", tinyPng());
    EXPECT_EQ(QORAssets::list().size(), 3u);  // the platform keeps its list...
    QORAssets::clearFileListCache();
    EXPECT_EQ(QORAssets::list().size(), 4u);  // ...until asked to rebuild it
}

TEST_F(AssetManager, JsonAndXml) {
    platform.put("good.json", R"({"a": [1, 2]})");
    platform.put("bad.json", "{\"a\": ");
    platform.put("bad.xml", "<a><b></a>");
    EXPECT_EQ(QORAssets::getJSON("good.json").get("a").size(), 2u);
    EXPECT_TRUE(QORAssets::getJSON("missing.json").isUndefined());
    // A missing file gives undefined, but a broken one throws with the file name first. The text
    // is six characters long, so the parser meets its end at column 7.
    EXPECT_EQ(errorOf([] { QORAssets::getJSON("bad.json"); }),
              "Unable to parse JSON file: 'bad.json'\n"
              "Invalid JSON at line 1, column 7: syntax error while parsing value - "
              "unexpected end of input; expected '[', '{', or a literal");
    // XML differs from JSON here: a file that does not parse gives null, just as a missing one
    // does.
    EXPECT_FALSE(QORAssets::getXML("bad.xml"));
    EXPECT_FALSE(QORAssets::getXML("missing.xml"));
    platform.put("ok.xml", "<a/>");
    EXPECT_STREQ(QORAssets::getXML("ok.xml")->RootElement()->Name(), "a");
}

TEST_F(AssetManager, AnUnreadableFontIsLoggedWithItsFileAndReason) {
    std::vector<std::string> lines;
    // The sink is set globally and holds lines by reference, so it must be replaced before lines
    // goes out of scope. The check in between is an EXPECT, which does not leave the test early.
    nme::utils::SystemLog::setSink([&](const std::string& line) { lines.push_back(line); });
    platform.put("fonts/bad.ttf", "not a font at all");
    EXPECT_FALSE(QORAssets::getFont(std::string("fonts/bad.ttf")));
    nme::utils::SystemLog::setSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("[assets] unreadable font fonts/bad.ttf: ", 0), 0u) << lines[0];
    // The line must be longer than its prefix, so some reason follows, whatever its wording.
    EXPECT_GT(lines[0].size(), std::string("[assets] unreadable font fonts/bad.ttf: ").size());
}

TEST_F(AssetManager, SoundFormatOverride) {
    platform.put("sfx/pop.ogg", "ogg");
    EXPECT_FALSE(QORAssets::getSound(std::string("sfx/pop.wav")));
    QORAssets::setAudioFormatOverride("ogg");
    EXPECT_EQ(QORAssets::getSoundRealPath("sfx/pop.wav"), "sfx/pop.ogg");
    // The override replaces the extension, and adds one where the path has none.
    EXPECT_EQ(QORAssets::getSoundRealPath("noext"), "noext.ogg");
    platform.reads.clear();
    Ref<nme::media::Sound> s = QORAssets::getSound(std::string("sfx/pop.wav"), std::string("core_cache"));
    ASSERT_TRUE(s);
    EXPECT_EQ(platform.reads, (std::vector<std::string>{"sfx/pop.ogg"}));
    // The cache key is the path asked for, sfx/pop.wav, although the file read was sfx/pop.ogg.
    EXPECT_EQ(QORAssets::listCached(), (std::vector<std::string>{"sfx/pop.wav [core_cache]"}));
    EXPECT_EQ(QORAssets::getSound(std::string("sfx/pop.wav"), std::string("core_cache")), s);
    EXPECT_EQ(platform.reads.size(), 1u);
    EXPECT_NE(QORAssets::getSound(std::string("sfx/pop.wav")), s);  // untagged: read again
    EXPECT_FALSE(QORAssets::getSound(std::nullopt));
}

TEST_F(AssetManager, SvgGraphicsAndTags) {
    platform.put("img/pic.svg", kSvg);
    platform.put("img/a.png", tinyPng());
    auto node = [](const char* path, QORAssets::Tag tag = std::nullopt) {
        return cast<sys::flash::Node>(QORAssets::getGraphic(std::string(path), tag));
    };
    Ref<sys::flash::Node> a = node("img/pic.svg"), b = node("img/pic.svg");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);  // untagged requests get new nodes
    Ref<sys::flash::Node> tagged = node("img/pic.svg:dot", "core_cache");
    ASSERT_TRUE(tagged);
    // A cached picture is not read again, yet each request gets a node of its own (a node is in one
    // place only) with the same drawing.
    platform.reads.clear();
    // A tagged request finds an entry stored under another tag and adds its own tag to it.
    Ref<sys::flash::Node> again = node("img/pic.svg:dot", "level_cache");
    ASSERT_TRUE(again);
    EXPECT_NE(again, tagged);
    EXPECT_TRUE(platform.reads.empty());
    EXPECT_NEAR(again->getBounds(again.get()).width, 2, 0.01);
    EXPECT_EQ(QORAssets::listCached(), (std::vector<std::string>{"img/pic.svg:dot [core_cache,level_cache]"}));
    EXPECT_NE(node("img/pic.svg", "core_cache"), tagged);  // the bare path is the whole image
    EXPECT_NEAR(tagged->getBounds(tagged.get()).width, 2, 0.01);
    EXPECT_FALSE(node("img/pic.svg:nothing", "core_cache"));
    EXPECT_FALSE(QORAssets::getGraphic(std::string("img/pic.gif")));
    EXPECT_FALSE(QORAssets::getGraphic(std::string("noextension")));
    EXPECT_FALSE(QORAssets::getGraphic(std::string("img/missing.svg")));
    EXPECT_FALSE(QORAssets::getGraphic(std::nullopt));
    // Only the dot and the whole picture are cached: the failed request for ":nothing" left no
    // entry in spite of its tag, and the untagged requests left none.
    EXPECT_EQ(QORAssets::listCached().size(), 2u);

    Ref<sys::flash::Bitmap> bmp = cast<sys::flash::Bitmap>(QORAssets::getGraphic(std::string("img/a.png"), "map"));
    ASSERT_TRUE(bmp);
    // Unlike an SVG picture, a cached bitmap is handed out itself, so everyone who asks for it
    // with a tag shares one object.
    EXPECT_EQ(QORAssets::getGraphic(std::string("img/a.png"), "map"), bmp);
    bmp->dispose();
    Ref<RefCounted> fresh = QORAssets::getGraphic(std::string("img/a.png"), "map");
    EXPECT_TRUE(fresh && fresh != bmp);  // a disposed bitmap is dropped and read again
    QORAssets::clear("map", true);
    // Clearing with true disposes the cached bitmap even though the test still holds a reference
    // to it.
    EXPECT_TRUE(cast<sys::flash::Bitmap>(fresh)->get_disposed());
    EXPECT_TRUE(QORAssets::getObject(std::string("img/pic.svg")));
    EXPECT_FALSE(QORAssets::getObject(std::string("img/none.svg")));
}

TEST_F(AssetManager, ReadsStayInsideTheBundle) {
    struct Case {
        const char* path;
        bool inside;
    };
    // The path is judged by its text and not resolved: a/../b.json is refused although it would
    // end up at b.json. Empty, "." and ".." segments, a leading slash and a backslash are refused
    // as well.
    const Case cases[] = {
        {"a/b.json", true}, {"b.json", true},     {"../b.json", false}, {"a/../b.json", false}, {"/etc/b.json", false},
        {"./b.json", false}, {"a//b.json", false}, {"a\\b.json", false}, {"", false},           {"a/", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QORAssets::isBundlePath(c.path), c.inside) << c.path;
        // The file is put on the platform for refused paths too, so a negative answer comes from
        // the path check and not from a missing file.
        platform.put(c.path, "{}");
        EXPECT_EQ(QORAssets::exists(c.path), c.inside) << c.path;
        EXPECT_EQ(QORAssets::getJSON(c.path).isUndefined(), !c.inside) << c.path;
        EXPECT_EQ(bool(QORAssets::getBytes(c.path)), c.inside) << c.path;
    }
    platform.put("../up.png", tinyPng());
    EXPECT_FALSE(QORAssets::getGraphic(std::string("../up.png")));
}
