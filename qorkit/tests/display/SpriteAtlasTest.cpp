/*
 * Checks sprite playback, the readers for two atlas JSON forms, and the atlas that turns parsed
 * data into nodes and sprites. Playback runs on data built in memory: a seek or play picks a
 * frame, and the next update builds it, so pending and built frame are compared separately. The
 * parser tests feed JSON text in and look at the resulting rects, images, sprites and error texts.
 * The atlas tests go through the global asset registry, whose byte reader is replaced by one that
 * serves a generated PNG.
 */
#include "DisplayFixtures.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORAtlas.h"
#include "qorkit/display/QORAtlasData.h"
#include "qorkit/display/QORSprite.h"
#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>
#include "kqtest/ErrorText.h"

using namespace qorkit;
using namespace qorkit::display;
using qorkit::sys::flash::Bitmap;

namespace {

// An update of this length moves playback on by one frame; half of it needs two updates.
constexpr double kAtlasStep = 1.0 / 30.0;

// Sprite data of n frames, frame i being the 8 × 8 region at (8i, 0), with the given labels.
Ref<QORSpriteData> spriteData(const std::vector<std::optional<std::string>>& labels) {
    Ref<QORAtlasData> atlas = make<QORAtlasData>();
    Ref<QORSpriteData> s = make<QORSpriteData>("s", atlas.get());
    for (std::size_t i = 0; i < labels.size(); ++i) s->addFrame(atlas->addRect(8.0 * i, 0, 8, 8, 0, 0), labels[i]);
    // 64 pixels hold eight 8-pixel frames, so label lists of up to eight entries stay inside the
    // bitmap.
    s->texture = make<Bitmap>(64, 8);
    return s;
}

// Collects the frame really built after each update, not the pending one that get_frame reports.
std::vector<int> framesOver(QORSprite& s, int steps, double dt = kAtlasStep) {
    std::vector<int> out;
    for (int i = 0; i < steps; ++i) {
        s.update(dt);
        out.push_back(s._builtFrame);
    }
    return out;
}

using kqtest::errorOf;

}  // namespace

TEST(QORSprite, PlaybackFollowsTheTimestepAndStopsAtTheEnd) {
    Ref<QORSprite> s = make<QORSprite>(spriteData({"A", "A", "B", "A", std::nullopt, std::nullopt}));
    EXPECT_EQ(s->get_frame(), 0);
    EXPECT_EQ(s->_builtFrame, 0);
    const QORAnimationMap& anims = *s->animations;
    // A range runs from a label's first to its last use, whatever lies between: "A" is on frames
    // 0, 1 and 3, so it spans 0 to 3 and includes the "B" frame. A label used once keeps end -1.
    EXPECT_EQ(anims.at("A")->start, 0);
    EXPECT_EQ(anims.at("A")->end, 3);
    EXPECT_EQ(anims.at("B")->end, -1);

    s->play();
    // 1/60 s steps advance every second update; the first timestep shows the pending frame 0.
    EXPECT_EQ(framesOver(*s, 6, kAtlasStep / 2), (std::vector<int>{0, 0, 0, 1, 1, 2}));
    // One long step advances one frame only; then plain playback stops on the last frame.
    EXPECT_EQ(framesOver(*s, 5, 1.0), (std::vector<int>{3, 4, 5, 5, 5}));
    // The repeated 5 alone would not prove a stop, since the last frame could be held while still
    // playing.
    EXPECT_FALSE(s->playing);

    struct Case {
        const char* name;
        std::vector<int> shown;
        std::optional<std::string> afterwards;
    };
    // Both cases run on the same sprite in this order. "A" leaves it on frame 3, and "B" must
    // still begin at its own start, 2.
    const Case cases[] = {
        {"A", {0, 1, 2, 3, 3}, std::nullopt},  // range end 3 stops and clears the range
        {"B", {2, 2, 2}, std::nullopt},        // one-frame range: shown, then stopped
    };
    for (const Case& c : cases) {
        s->play(c.name);
        EXPECT_EQ(s->get_currentAnimation(), c.name);
        // The number of updates equals the length of shown. For "A", four updates show 0 to 3 and
        // the fifth finds the range finished, which is when the range and playing are cleared.
        EXPECT_EQ(framesOver(*s, int(c.shown.size())), c.shown) << c.name;
        EXPECT_EQ(s->get_currentAnimation(), c.afterwards) << c.name;
        EXPECT_FALSE(s->playing) << c.name;
    }
    // An unknown name clears the range and leaves playing as it was.
    s->play("A");
    s->play("nope");
    EXPECT_EQ(s->get_currentAnimation(), std::nullopt);
    EXPECT_TRUE(s->playing);
}

TEST(QORSprite, SeeksClampAndStop) {
    Ref<QORSprite> s = make<QORSprite>(spriteData({std::nullopt, std::nullopt, std::nullopt}));
    s->play();
    // set_frame returns the clamped index: with three frames, -5 becomes 0 and 6 becomes 2.
    EXPECT_EQ(s->set_frame(-5), 0);
    EXPECT_FALSE(s->playing);
    EXPECT_EQ(s->set_frame(6), 2);
    EXPECT_EQ(s->get_frame(), 2);
    // A seek moves only the pending frame. The picture changes in the next update, even though
    // playing is now false.
    EXPECT_EQ(s->_builtFrame, 0);
    s->update(kAtlasStep);
    EXPECT_EQ(s->_builtFrame, 2);
    // Out-of-range frames keep the picture but count as built.
    s->buildFrame(9);
    EXPECT_EQ(s->_builtFrame, 9);
    geom::QORRect r;
    s->_node->getGeomBounds(r);
    // The width is still that of an 8-pixel frame, so building frame 9 did not empty the node.
    EXPECT_EQ(r.width, 8);

    Ref<Bitmap> own = make<Bitmap>(64, 8);
    Ref<QORSprite> withOwn = make<QORSprite>(s->_data, own);
    EXPECT_EQ(withOwn->_texture, own);
    // A clone is made from the sprite data alone: it takes the data's texture, not the bitmap
    // passed to the sprite it came from.
    EXPECT_EQ(withOwn->clone()->_texture, s->_data->texture);
}

TEST(QORAtlasData, SpriteSheetForm) {
    const Dynamic json = Dynamic::parseJson(R"({
      "meta": {"image": "sheet.png"},
      "frames": [
        {"filename": "S/A_1", "frame": {"x": 0, "y": 0, "w": 8, "h": 8}, "spriteSourceSize": {"x": 1, "y": 2}},
        {"filename": "S/A_2", "frame": {"x": 8, "y": 0, "w": 8.5, "h": 8}, "spriteSourceSize": {"x": 0}},
        {"filename": "S/B_1", "frame": {"x": 16, "y": 0, "w": 8, "h": 8}, "spriteSourceSize": {}},
        {"filename": "S/7", "frame": {}, "spriteSourceSize": {}},
        {"filename": "solo", "frame": {"x": 1}, "spriteSourceSize": {}},
        {"filename": "solo", "frame": {"x": 2}, "spriteSourceSize": {}}
      ]})");
    // The part of a filename before the slash names the sprite, and the part between slash and
    // underscore the animation label. The image path is resolved against the folder of the JSON
    // path.
    Ref<QORAtlasData> a = QORAtlasData::fromTexturePackerJSON(json, "gfx/atlases/sheet.json");
    EXPECT_EQ(*a->texturePath, "gfx/atlases/sheet.png");
    // Each entry adds a rect, even when its name repeats an earlier one or its frame object is
    // empty.
    ASSERT_EQ(a->rects.size(), 6u);
    EXPECT_EQ(a->rects[1]->rect.width, 8.5);
    EXPECT_EQ(a->rects[0]->offset.y, 2);
    Ref<QORSpriteData> s = a->getSprite("S");
    ASSERT_EQ(s->frames.size(), 4u);
    EXPECT_EQ(s->animations->at("A")->end, 1);
    EXPECT_EQ(s->animations->at("B")->start, 2);
    EXPECT_EQ(s->animations->at("B")->end, -1);
    // "S/7" adds a fourth frame to the sprite but no label, so just "A" and "B" are listed.
    EXPECT_EQ(s->animations->size(), 2u);
    // A name without a slash makes a one-frame sprite. On a duplicate the later entry wins, hence
    // x is 2.
    ASSERT_EQ(a->getSprite("solo")->frames.size(), 1u);
    EXPECT_EQ(a->getSprite("solo")->frames[0]->rect.x, 2);
    EXPECT_TRUE(a->images.empty());

    // A missing frames list gives an empty atlas, whereas a missing image name is an error.
    Ref<QORAtlasData> noFrames = QORAtlasData::fromTexturePackerJSON(Dynamic::parseJson(R"({"meta":{"image":"x.png"}})"), "d/f.json");
    EXPECT_TRUE(noFrames->rects.empty());
    EXPECT_EQ(*noFrames->texturePath, "d/x.png");

    struct Bad {
        const char* json;
        const char* message;
    };
    // Each input lacks one required field. An empty object for "frame" is accepted, as "S/7"
    // showed, but leaving the key out is not.
    const Bad bad[] = {
        {R"({"frames": []})", "Error: 'image' either doesn't exist or is not a string."},
        {R"({"meta":{"image":"x"},"frames":[{"frame":{},"spriteSourceSize":{}}]})",
         "Error: 'filename' either doesn't exist or is not a string."},
        {R"({"meta":{"image":"x"},"frames":[{"filename":"a","spriteSourceSize":{}}]})",
         "Error: 'frame' either doesn't exist or is not a dynamic."},
        {R"({"meta":{"image":"x"},"frames":[{"filename":"a","frame":{}}]})",
         "Error: 'spriteSourceSize' either doesn't exist or is not a dynamic."},
    };
    for (const Bad& b : bad)
        EXPECT_EQ(errorOf([&] { QORAtlasData::fromTexturePackerJSON(Dynamic::parseJson(b.json), "p/q.json"); }), b.message);
}

TEST(QORAtlasData, ExportForm) {
    const char* body = R"({"file": "tex.png", "elements": [
        {"name": "a", "rect": [10, 20, 30], "offset": [5]},
        {"name": "a", "rect": [1, 2, 3, 4]},
        {"name": "walk", "frames": [{"rect": [0, 0, 4, 4]}, {"rect": [4, 0, 4, 4], "offset": [1, 1]}]},
        {"frames": [{"rect": [8, 0, 4, 4]}]},
        {"name": "both", "rect": [9, 9, 9, 9], "frames": [{"rect": [0, 0, 1, 1]}]}
    ]})";
    Ref<QORAtlasData> wrapped = QORAtlasData::fromSWFLiberatorJSON(
        Dynamic::parseJson(std::string(R"({"atlas": )") + body + "}"), "lib/x.json");
    Ref<QORAtlasData> bare = QORAtlasData::fromSWFLiberatorJSON(Dynamic::parseJson(body), "lib/x.json");
    // The same body must parse alike with and without the outer "atlas" object.
    for (const Ref<QORAtlasData>& a : {wrapped, bare}) {
        ASSERT_TRUE(a);
        EXPECT_EQ(*a->texturePath, "lib/tex.png");
        ASSERT_EQ(a->rects.size(), 6u);
        // The first element called "a" keeps the name. Its short arrays are filled with zeros:
        // [10, 20, 30] has height 0 and [5] has y offset 0.
        const QORAtlasRectData& first = *a->images.at("a");
        EXPECT_EQ(first.index, 0);
        EXPECT_EQ(first.rect.width, 30);
        EXPECT_EQ(first.rect.height, 0);
        EXPECT_EQ(first.offset.x, 5);
        EXPECT_EQ(first.offset.y, 0);
        EXPECT_EQ(a->getSprite("walk")->frames.size(), 2u);
        // An element with both a rect and frames becomes an image, and no sprite of that name
        // exists.
        EXPECT_EQ(a->images.count("both"), 1u);
        EXPECT_FALSE(a->getSprite("both"));
    }
    // One empty rect array makes the whole result null, although element "y" is well formed. A
    // missing file name throws instead.
    EXPECT_FALSE(QORAtlasData::fromSWFLiberatorJSON(
        Dynamic::parseJson(R"({"file":"t.png","elements":[{"name":"x","rect":[]},{"name":"y","rect":[1,1,1,1]}]})"), "a/b"));
    EXPECT_EQ(errorOf([] { QORAtlasData::fromSWFLiberatorJSON(Dynamic::parseJson("{}"), "a/b"); }),
              "Error: 'file' either doesn't exist or is not a string.");
}

// The asset registry is global, so it is reset before and after each test to keep the byte reader
// from reaching other tests.
class QORAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets::QORAssets::_resetForTests();
        const std::vector<uint8_t> png = fixtures::png(16, 8, [](int x, int) { return x < 8 ? 0xFFFF0000 : 0xFF0000FF; });
        // The reader outlives SetUp, so it captures the PNG bytes by value. It answers for the one
        // path that "tex.png" beside "lib/atlas.json" resolves to.
        assets::QORAssets::setByteReader([png](const std::string& path) -> std::optional<std::vector<uint8_t>> {
            if (path == "lib/tex.png") return png;
            return std::nullopt;
        });
        data = QORAtlasData::fromSWFLiberatorJSON(Dynamic::parseJson(R"({"file":"tex.png","elements":[
            {"name":"red","rect":[0,0,8,8],"offset":[3,4]},
            {"name":"walk","frames":[{"rect":[0,0,8,8]},{"rect":[8,0,8,8]}]}]})"), "lib/atlas.json");
    }
    void TearDown() override { assets::QORAssets::_resetForTests(); }

    Ref<QORAtlasData> data;
};

TEST_F(QORAtlasTest, MakesNodesAndSpritesFromTheTexture) {
    Ref<QORAtlas> atlas = make<QORAtlas>(data);
    EXPECT_TRUE(atlas->get_loaded());
    EXPECT_FALSE(atlas->get_error());
    ASSERT_TRUE(atlas->texture);
    EXPECT_TRUE(atlas->exists("red"));
    // exists looks at images only; "walk" is a sprite and is reached through getSprite.
    EXPECT_FALSE(atlas->exists("walk"));
    Ref<sys::flash::Node> node = atlas->getNode(3, 4, &data->images.at("red")->rect);
    geom::QORRect r;
    node->getGeomBounds(r);
    // getNode receives just the rect, so the image's own offset (3, 4) is not added: x is 3, not
    // 6.
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, 4);
    EXPECT_EQ(r.width, 8);
    Ref<QORSprite> walk = atlas->getSprite("walk");
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->frameCount, 2);
    EXPECT_FALSE(atlas->getSprite("red"));

    // A path that gives no bitmap: loaded, no error, reads as disposed, makes nothing.
    Ref<QORAtlas> missing = make<QORAtlas>(data, [](const std::string&) { return Ref<RefCounted>(); });
    EXPECT_TRUE(missing->get_loaded());
    EXPECT_FALSE(missing->get_error());
    EXPECT_TRUE(missing->get_disposed());
    EXPECT_FALSE(missing->getSprite("walk"));
}

TEST_F(QORAtlasTest, DisposingOneAtlasKeepsASharedCachedTextureDrawable) {
    // The texture loader hands both atlases the one bitmap it keeps, as the asset cache does.
    Ref<RefCounted> cached = assets::QORAssets::getGraphic(std::string("lib/tex.png"));
    auto fromCache = [cached](const std::string&) { return cached; };
    Ref<QORAtlas> first = make<QORAtlas>(data, fromCache);
    Ref<QORAtlas> second = make<QORAtlas>(data, fromCache);
    ASSERT_EQ(first->texture, second->texture);
    Ref<Bitmap> shared = second->texture;
    first->dispose();
    EXPECT_TRUE(first->get_disposed());
    EXPECT_FALSE(first->data);
    EXPECT_FALSE(shared->get_disposed());
    // The left half of the generated PNG is opaque red, so reading it back shows the pixels
    // survived the first atlas.
    EXPECT_EQ(shared->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_TRUE(second->getSprite("walk"));

    // A texture the atlas decoded for itself has no other holder: disposing the atlas frees it.
    Ref<QORAtlasData> inMemory = make<QORAtlasData>();
    inMemory->textureData = fixtures::png(4, 4, [](int, int) { return 0xFF00FF00; });
    Ref<QORAtlas> own = make<QORAtlas>(inMemory);
    EXPECT_FALSE(own->get_loaded());
    // In-memory data is decoded later, and until the texture arrives the atlas reads as disposed.
    // Callers must tell the two states apart with get_loaded.
    EXPECT_TRUE(own->get_disposed());
    ASSERT_TRUE(fixtures::pumpUntil([&] { return own->get_loaded(); }));
    // The weak reference adds no owner. The wait above has to succeed first, because a texture
    // that never arrived would also look expired.
    Weak<Bitmap> ownTexture(own->texture);
    own->dispose();
    EXPECT_TRUE(ownTexture.expired());
}
