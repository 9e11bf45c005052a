/*
 * Checks how QORAssets turns library and atlas JSON files into shared data, registered definitions
 * and live objects. The tests put JSON text on a fake platform and take one of two routes:
 * preloadDefinitions registers a file's data under its path and its class names, while
 * getLibraryData, getLibrary and getGraphic can also read a file on demand. The registry, the
 * cache list and the log of reads show which route supplied an object.
 */
#include "kqtest/FakeAssetPlatform.h"

#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/display/QORAtlas.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/VectorImage.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/sys/flash/Node.h"

#include <gtest/gtest.h>
#include "kqtest/ErrorText.h"

using namespace qorkit;
using assets::QORAssets;

namespace {

std::string library(const char* className, const char* extraShapes = "") {
    // Shape 1 names a real rectangle, 2 a rectangle its atlas lacks, 3 an atlas that does not
    // exist, 4 no source at all, and 5 a vector path. extraShapes lands inside the array, so text
    // passed there has to begin with a comma.
    return std::string(R"({"frames": {}, "library": {
      "atlases": [{"file": "tex.png", "elements": [{"name": "r", "rect": [0, 0, 4, 4]}]}],
      "shapes": [{"cid": 1, "atlas_id": 0, "rect_id": 0}, {"cid": 2, "atlas_id": 0, "rect_id": 5},
                 {"cid": 3, "atlas_id": 7, "rect_id": 0}, {"cid": 4},
                 {"cid": 5, "vector_image": [{"fill": 255, "path": "M,0,0,L,3,0,L,3,3"}]})") +
           extraShapes + R"(],
      "clips": [{"cid": 10, "class_name": ")" + className + R"(", "frames": []}]}})";
}

using kqtest::errorOf;

using Names = std::vector<std::string>;

Names namesOf(const std::string& file) {
    // Uses find, so asking about an unknown file adds nothing to the registry; the answer is then
    // an empty list.
    auto it = QORAssets::_assetDefinitionIdsByFilename().find(file);
    return it == QORAssets::_assetDefinitionIdsByFilename().end() ? Names{} : it->second;
}

}  // namespace

using Definitions = fake::AssetsTest;

TEST_F(Definitions, RegistryByFileAndClassName) {
    platform.put("a/one.json", library("game.Hero"));
    platform.put("b/two.json", library("game.Hero"));
    platform.put("sheet.json", R"({"frames": {"x": {}}})");
    // sheet.json has no library and missing.json does not exist; both are passed over and the
    // files after them still load.
    QORAssets::preloadDefinitions({"sheet.json", "a/one.json", "missing.json", "b/two.json"});
    EXPECT_TRUE(namesOf("sheet.json").empty());
    EXPECT_EQ(namesOf("a/one.json"), (Names{"a/one.json", "game.Hero"}));
    // This is a reference to the live registry, so the checks below see each later preload and
    // unload.
    auto& byName = QORAssets::_assetDefinitionsByName();
    EXPECT_EQ(byName.at("game.Hero"), byName.at("b/two.json"));  // the later file wins
    EXPECT_EQ(byName.at("game.Hero")->sourceFile, "b/two.json");

    QORAssets::unloadDefinitions({"a/one.json", "never.json"});
    EXPECT_EQ(byName.count("game.Hero"), 0u);  // removed although the later file had replaced it
    EXPECT_EQ(byName.count("b/two.json"), 1u);

    // Preloading a file again appends its names a second time. Unloading then goes through the
    // doubled list and still leaves the registry empty.
    QORAssets::preloadDefinitions({"b/two.json"});
    EXPECT_EQ(namesOf("b/two.json"), (Names{"b/two.json", "game.Hero", "b/two.json", "game.Hero"}));
    QORAssets::unloadDefinitions({"b/two.json"});
    EXPECT_TRUE(byName.empty());

    platform.put("bad.json", "{");
    EXPECT_EQ(errorOf([] { QORAssets::preloadDefinitions({"bad.json"}); }),
              "Unable to parse JSON file: 'bad.json'\n"
              "Invalid JSON at line 1, column 2: syntax error while parsing object key - "
              "unexpected end of input; expected string literal");
    platform.put("nocid.json", R"({"library": {"shapes": [{"atlas_id": 0}]}})");
    EXPECT_EQ(errorOf([] { QORAssets::preloadDefinitions({"nocid.json"}); }),
              "Error: 'cid' either doesn't exist or is not a integer.\nIn file nocid.json");
    // A shape with an atlas_id must have a rect_id too. A shape with neither, like cid 4 in the
    // helper's text, is accepted and merely has no asset.
    platform.put("norect.json", R"({"library": {"shapes": [{"cid": 1, "atlas_id": 0}]}})");
    EXPECT_EQ(errorOf([] { QORAssets::preloadDefinitions({"norect.json"}); }),
              "Error: 'rect_id' either doesn't exist or is not a integer.\nIn file norect.json");
}

TEST_F(Definitions, LibraryDataAndInstances) {
    platform.put("lib/hero.json", library("game.Hero"));
    Ref<assets::QORAssetLibraryData> data = QORAssets::getLibraryData("lib/hero.json");
    ASSERT_TRUE(data);
    EXPECT_TRUE(cast<display::QORAtlasRectData>(data->getAsset(1)));
    EXPECT_FALSE(data->getAsset(2));  // rect_id past the atlas's rectangles
    EXPECT_FALSE(data->getAsset(3));  // no such atlas
    EXPECT_FALSE(data->getAsset(4));
    EXPECT_TRUE(cast<display::VectorImage>(data->getAsset(5)));
    // The clip data points back to its library through a weak reference. A strong one would form a
    // cycle with assetsByClass and keep both alive.
    EXPECT_EQ(data->assetsByClass.at("game.Hero")->library.lock(), data);
    EXPECT_TRUE(QORAssets::_assetDefinitionsByName().empty());  // read on demand, not registered

    Ref<assets::QORAssetLibrary> lib = QORAssets::getLibrary("lib/hero.json");
    ASSERT_EQ(lib->atlases.size(), 1u);
    EXPECT_NE(QORAssets::getLibrary("lib/hero.json"), lib);  // untagged: a new library each time
    EXPECT_FALSE(lib->getId(2));
    EXPECT_TRUE(cast<sys::flash::Node>(lib->getId(5)));
    EXPECT_TRUE(cast<display::QORClip>(lib->getGraphic("game.Hero")));
    // getGraphic on a library takes class names; the file path names no clip.
    EXPECT_FALSE(lib->getGraphic("lib/hero.json"));
    lib->dispose();
    EXPECT_TRUE(lib->get_disposed());
    // Shape 5 gave a node before, so the null here comes from dispose.
    EXPECT_FALSE(lib->getId(5));

    Ref<assets::QORAssetLibrary> tagged = QORAssets::getLibrary("lib/hero.json", "level_cache");
    EXPECT_EQ(QORAssets::getLibrary("lib/hero.json", "level_cache"), tagged);
    // A tagged library is cached under its path and also under the class name it holds, which lets
    // getGraphic below find the clip without a read.
    EXPECT_EQ(QORAssets::listCached(), (std::vector<std::string>{"game.Hero [level_cache]", "lib/hero.json [level_cache]"}));
    platform.reads.clear();
    EXPECT_TRUE(cast<display::QORClip>(QORAssets::getGraphic(std::string("game.Hero"), "level_cache")));
    EXPECT_TRUE(platform.reads.empty());  // the clip comes from the cached library
    QORAssets::clear("level_cache", true);
    EXPECT_TRUE(tagged->get_disposed());
}

TEST_F(Definitions, GraphicsByClassName) {
    platform.put("lib/hero.json", library("game.Hero"));
    QORAssets::preloadDefinitions({"lib/hero.json"});
    platform.reads.clear();
    EXPECT_TRUE(cast<display::QORClip>(QORAssets::getGraphic(std::string("game.Hero"))));
    EXPECT_FALSE(QORAssets::getGraphic(std::string("lib/hero.json"), "core_cache"));  // a library path is no clip
    // The request by library path returned null, yet the library itself was cached under both
    // names.
    EXPECT_EQ(QORAssets::listCached(), (std::vector<std::string>{"game.Hero [core_cache]", "lib/hero.json [core_cache]"}));
    // A library found by class name shares the registered data object instead of parsing a copy.
    EXPECT_EQ(QORAssets::getLibrary("game.Hero")->data, QORAssets::_assetDefinitionsByName().at("game.Hero"));
    // Only the definition file is ruled out, so reads of other files do not fail the test.
    for (const std::string& r : platform.reads) EXPECT_NE(r, "lib/hero.json");  // definitions are not read again
}

TEST_F(Definitions, AtlasFilesAndMissingKeys) {
    platform.put("atl/a.json", R"({"atlas": {"file": "a.png", "elements": [{"name": "x", "rect": [0, 0, 1, 1]}]}})");
    // Three cases are kept apart: a key that is null gives a null result, a missing file does too,
    // and a file without the key throws an error that names the file.
    platform.put("atl/null.json", R"({"atlas": null})");
    platform.put("atl/none.json", R"({"other": 1})");
    platform.put("lib/none.json", R"({"atlas": {}})");
    platform.put("lib/null.json", R"({"library": null})");
    Ref<display::QORAtlas> atlas = QORAssets::getAtlas("atl/a.json");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->data->texturePath.value_or(""), "atl/a.png");
    EXPECT_FALSE(QORAssets::getAtlas("atl/null.json"));
    EXPECT_FALSE(QORAssets::getAtlas("atl/missing.json"));
    EXPECT_EQ(errorOf([] { QORAssets::getAtlas("atl/none.json"); }),
              "Error: 'atlas' either doesn't exist.\nIn file atl/none.json");
    EXPECT_EQ(errorOf([] { QORAssets::getLibrary("lib/none.json"); }),
              "Error: 'library' either doesn't exist.\nIn file lib/none.json");
    EXPECT_FALSE(QORAssets::getLibraryData("lib/null.json"));
    EXPECT_FALSE(QORAssets::getLibrary("lib/missing.json"));
}
