/*
 * Checks clip data parsing, clip playback and clip library building against small JSON documents.
 * Parser tests hand JSON straight to the data classes, while the fixture tests go through
 * QORAssets, whose byte reader serves the library built in ClipFixtures.h. From there a library
 * makes a QORClip, and update() moves it along while the tests read _builtFrame, the layers and
 * the asset instances. Asset state is static, so the fixture resets it before and after a test.
 * The last test builds its library directly, to hold self-referring clips to a limit.
 */
#include "ClipFixtures.h"

#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssetLibraryData.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORClipData.h"
#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>
#include "kqtest/ErrorText.h"

using namespace qorkit;
using namespace qorkit::display;
using qorkit::assets::QORAssetLibrary;
using qorkit::assets::QORAssetLibraryData;
using qorkit::assets::QORAssets;

namespace {

// One update by this step moves a playing clip on by one frame, so in the tests below the number
// of updates can be read as a number of frames. The first update after creation is the exception:
// it shows frame 0 again.
constexpr double kStep = 1.0 / 30.0;

using kqtest::errorOf;

Ref<QORClipData> clip(const char* json) { return make<QORClipData>(Dynamic::parseJson(json)); }

class ClipLibrary : public ::testing::Test {
protected:
    // The reset has to come first: both calls work on the static state of QORAssets, and the
    // reader installed second must be the one in force when the test asks for the library.
    void SetUp() override {
        QORAssets::_resetForTests();
        fixtures::serveClipLibrary();
    }
    void TearDown() override { QORAssets::_resetForTests(); }

    // Two calls give two separate clips with their own timelines, which the disposal test relies
    // on when it disposes one and plays the other. 20 is the cid of game.Main in the fixture.
    Ref<QORClip> mainClip() {
        Ref<QORAssetLibrary> lib = QORAssets::getLibrary(fixtures::kLibraryPath);
        return cast<QORClip>(lib->getId(20));
    }
};

TEST(QORClipData, FrameCountsRangesLayersAndDependencies) {
    const char* keyframes = R"("frames": [{"id": 0, "label": "A"}, {"id": 5, "label": "B"}, {"id": 9}])";
    Ref<QORClipData> counted = clip((std::string(R"({"cid": 1, "frame_count": 12, )") + keyframes + "}").c_str());
    // A label's range runs to the frame before the next label: B starts at 5, so A ends at 4. The
    // unlabelled keyframe at 9 does not cut B short, which runs to the clip's last frame, 12 - 1 =
    // 11.
    EXPECT_EQ(counted->animations->at("A")->end, 4);
    EXPECT_EQ(counted->animations->at("B")->start, 5);
    EXPECT_EQ(counted->animations->at("B")->end, 11);
    Ref<QORClipData> derived = clip((std::string(R"({"cid": 1, )") + keyframes + "}").c_str());
    // With no frame_count the length comes from the last keyframe's id plus one, 9 + 1 = 10. Data
    // without frames gives -1, and data built without JSON gives 0.
    EXPECT_EQ(derived->frameCount, 10);
    EXPECT_EQ(derived->animations->at("B")->end, 9);
    EXPECT_EQ(clip(R"({"cid": 1, "frames": [{"id": 0}, {"id": 1}]})")->frameCount, 2);
    EXPECT_EQ(clip(R"({"cid": 1})")->frameCount, -1);
    EXPECT_EQ(make<QORClipData>()->frameCount, 0);

    Ref<QORClipData> c = clip(R"({"cid": 1, "frames": [{"id": 0, "updates": [
        {"depth": 3, "cid": 0}, {"depth": 1, "cid": -1}, {"depth": 3, "cid": 4}, {"depth": 1, "cid": 4}]}]})");
    // Depths come out sorted and without repeats, although the updates name 3, 1, 3, 1. A cid of 0
    // or -1 is no dependency, and cid 4 is listed once for its two uses. Data without frames still
    // gets one layer, 0.
    EXPECT_EQ(c->layers, (std::vector<int>{1, 3}));
    EXPECT_EQ(c->dependencies, std::vector<int>{4});
    EXPECT_EQ(clip(R"({"cid": 1})")->layers, std::vector<int>{0});
}

TEST(QORClipData, UpdatesAndActions) {
    Ref<QORClipFrameData> f = make<QORClipFrameData>(Dynamic::parseJson(R"({"id": 3,
        "actions": ["goto:3", "stop", "play:1", "goto:x", "goto"],
        "updates": [{"depth": 1, "color": [0.5, 0.5, 0.5, 1], "alpha": 0.5},
                    {"depth": 2, "alpha": 1, "transform": [1, 0, 0, 1, 5]},
                    {"depth": 3, "alpha": 0.25, "transform": [2, 0, 0, 2, 5, 6, 7]},
                    {"depth": 4, "color": [1, 2, 3], "alpha": 0.5}]})"));
    ASSERT_TRUE(f->actions);
    // Five strings give four actions: the unknown "play:1" is dropped, a goto whose target is no
    // number goes to 0, and a goto without a target gets -1.
    EXPECT_EQ(*f->actions, (std::vector<QORClipAction>{QORClipAction::Goto(3), QORClipAction::Stop(),
                                                       QORClipAction::Goto(0), QORClipAction::Goto(-1)}));
    ASSERT_TRUE(f->updates[0]->colorTransform);
    // A full colour array wins over alpha in the same update: the alpha multiplier is the array's
    // 1, not 0.5.
    EXPECT_EQ(f->updates[0]->colorTransform->redMultiplier, 0.5);
    EXPECT_EQ(f->updates[0]->colorTransform->alphaMultiplier, 1);
    // An alpha of 1 changes nothing, so no colour transform is made, and five numbers are too few
    // for a matrix. Seven are accepted in the next update, where the sixth, 6, becomes ty.
    EXPECT_FALSE(f->updates[1]->colorTransform);
    EXPECT_FALSE(f->updates[1]->transform);
    EXPECT_EQ(f->updates[2]->colorTransform->alphaMultiplier, 0.25);
    EXPECT_EQ(f->updates[2]->transform->ty, 6);
    // A colour array that is too short also keeps alpha from being used: 0.5 yields no transform
    // here, though 0.25 did without the array.
    EXPECT_FALSE(f->updates[3]->colorTransform);
    // Missing actions leave the list null, while a list holding just unknown actions is present
    // but empty, so callers have to tell the two apart.
    EXPECT_FALSE(make<QORClipFrameData>(Dynamic::parseJson(R"({"id": 0})"))->actions);
    EXPECT_TRUE(make<QORClipFrameData>(Dynamic::parseJson(R"({"id": 0, "actions": ["jump"]})"))->actions->empty());

    struct Bad {
        const char* json;
        const char* message;
    };
    const Bad bad[] = {
        {R"({"clips": [{"frames": []}]})", "Error: 'cid' either doesn't exist or is not a integer."},
        {R"({"clips": [{"cid": 1, "frames": [{"updates": []}]}]})", "Error: 'id' either doesn't exist or is not a integer."},
        {R"({"clips": [{"cid": 1, "frames": [{"id": 0, "updates": [{"cid": 2}]}]}]})",
         "Error: 'depth' either doesn't exist or is not a integer."},
        {R"({"shapes": [{"atlas_id": 0}]})", "Error: 'cid' either doesn't exist or is not a integer."},
        {R"({"shapes": [{"cid": 1, "atlas_id": 0}]})", "Error: 'rect_id' either doesn't exist or is not a integer."},
    };
    for (const Bad& b : bad)
        EXPECT_EQ(errorOf([&] { make<QORAssetLibraryData>(Dynamic::parseJson(b.json), "x/y.json"); }), b.message);
}

TEST_F(ClipLibrary, ReadsTheLibrary) {
    Ref<QORAssetLibraryData> data = QORAssets::getLibraryData(fixtures::kLibraryPath);
    ASSERT_TRUE(data);
    EXPECT_TRUE(cast<QORAtlasRectData>(data->getAsset(1)));
    EXPECT_FALSE(data->getAsset(3));  // atlas index out of range registers nothing
    // The lookup by class name and the lookup by cid must lead to the same object, not to equal
    // copies.
    EXPECT_EQ(data->assetsByClass.at("game.Main")->cid, 20);
    EXPECT_EQ(data->getAsset(20), Ref<RefCounted>(data->assetsByClass.at("game.Main")));
    const Ref<QORClipData> main = data->assetsByClass.at("game.Main");
    EXPECT_EQ(main->layers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(main->animations->at("intro")->end, 1);
    EXPECT_EQ(main->animations->at("loop")->end, 5);

    QORAssets::setByteReader([](const std::string&) {
        const std::string text = R"({"atlas": {}})";
        return std::optional<std::vector<uint8_t>>(std::vector<uint8_t>(text.begin(), text.end()));
    });
    // The path differs from the one loaded above, so the library is read through the new reader.
    // The file name is added to the message on this route.
    EXPECT_EQ(errorOf([] { QORAssets::getLibraryData("other.json"); }),
              "Error: 'library' either doesn't exist.\nIn file other.json");
}

TEST_F(ClipLibrary, PlaysKeyframesActionsAndLoops) {
    Ref<QORClip> c = mainClip();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->playing);
    EXPECT_EQ(c->_builtFrame, 0);
    EXPECT_EQ(c->get_currentAnimation(), "intro");
    // getLayer takes an index from 0, not a depth: depths 1, 2 and 3 sit at 0, 1 and 2. An index
    // outside that range gives null.
    EXPECT_EQ(c->getLayer(0)->cid, 1);
    EXPECT_TRUE(c->getLayer(1)->_animatable);
    EXPECT_FALSE(c->getLayer(-1));
    EXPECT_FALSE(c->getLayer(3));

    std::vector<int> shown;
    for (int i = 0; i < 7; ++i) {
        c->update(kStep);
        shown.push_back(c->_builtFrame);
    }
    // Frame 0 again on the first step, then on to the stop at 4.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 4, 4}));
    EXPECT_FALSE(c->playing);
    EXPECT_EQ(c->get_currentAnimation(), "loop");
    // One cid on two layers: two instances; the tinted layer carries its colour transform.
    EXPECT_EQ(c->_assetInstances->at(1).size(), 2u);
    // The eight colour numbers are four multipliers followed by four offsets, so the sixth, 255,
    // is the green offset.
    EXPECT_EQ(c->getLayer(2)->get_transform().get_colorTransform().greenOffset, 255);
    EXPECT_EQ(c->getLayer(0)->get_alpha(), 0.5);

    c->play();
    c->update(kStep);
    // Playing on from the stop reaches keyframe 5, whose cid of -1 empties the layer at depth 3.
    // Its goto to 0 takes effect on the next update, so frame 5 is still shown for one step.
    EXPECT_EQ(c->_builtFrame, 5);
    EXPECT_FALSE(c->getLayer(2)->content);
    c->update(kStep);  // goto 0: layers reset and keyframe 0 applied again
    EXPECT_EQ(c->_builtFrame, 0);
    EXPECT_EQ(c->getLayer(0)->get_alpha(), 1);
    // The cleared layer's instance is reused rather than a third one made.
    for (int i = 0; i < 2; ++i) c->update(kStep);
    EXPECT_EQ(c->_builtFrame, 2);
    EXPECT_EQ(c->_assetInstances->at(1).size(), 2u);

    // Seeking backwards replays from frame 0.
    c->set_frame(1);
    c->update(kStep);
    // The update after a seek shows the frame that was set and does not step past it. Depth 3 is
    // first filled at frame 2, so a replay up to frame 1 must leave it empty.
    EXPECT_EQ(c->_builtFrame, 1);
    EXPECT_FALSE(c->getLayer(2)->content);
}

TEST_F(ClipLibrary, FindsNestedClipsByClassName) {
    Ref<QORClip> c = mainClip();
    QORClip* spinner = c->getChildClip("game.Spinner");
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->data->cid, 10);
    // The name has to match in full unless the second argument is true, when a part of it such as
    // "Spin" is enough.
    EXPECT_EQ(c->getChildClip("Spin"), nullptr);
    EXPECT_EQ(c->getChildClip("Spin", true), spinner);
    // The child clip keeps playing on its own timeline.
    for (int i = 0; i < 2; ++i) c->update(kStep);
    EXPECT_EQ(spinner->_builtFrame, 1);
}

TEST_F(ClipLibrary, DisposingOneClipKeepsTheSharedLibrary) {
    Ref<QORClip> first = mainClip();
    Ref<QORClip> second = mainClip();
    Ref<QORAssetLibrary> lib = QORAssets::getLibrary(fixtures::kLibraryPath);
    first->dispose();
    EXPECT_TRUE(first->get_disposed());
    EXPECT_FALSE(first->getLayer(0));
    // Updating a disposed clip must be harmless, as its layers are already gone.
    first->update(kStep);
    EXPECT_FALSE(lib->get_disposed());
    ASSERT_TRUE(lib->atlases[0]->texture);
    EXPECT_FALSE(lib->atlases[0]->texture->get_disposed());
    for (int i = 0; i < 3; ++i) second->update(kStep);
    EXPECT_EQ(second->_builtFrame, 2);
    // Frame 2 is where the second clip first fills depth 3, so it takes a picture from the shared
    // atlas after the first clip was disposed.
    EXPECT_TRUE(second->getLayer(2)->content);
}

TEST(QORClip, SelfContainingAndFanningLibrariesStayBounded) {
    // Clip 1 shows itself; clips 2 to 9 each show all of 2 to 9.
    std::string clips = R"({"cid": 1, "frames": [{"id": 0, "updates": [{"depth": 1, "cid": 1}]}]})";
    std::string updates;
    for (int c = 2; c <= 9; ++c) updates += std::string(updates.empty() ? "" : ",") + R"({"depth": )" + std::to_string(c) + R"(, "cid": )" + std::to_string(c) + "}";
    for (int c = 2; c <= 9; ++c)
        clips += R"(, {"cid": )" + std::to_string(c) + R"(, "frames": [{"id": 0, "updates": [)" + updates + "]}]}";
    // This constructor takes the content of "library" without that outer key, which the files read
    // through QORAssets do have.
    Ref<QORAssetLibraryData> data = make<QORAssetLibraryData>(Dynamic::parseJson(R"({"clips": [)" + clips + "]}"), "x/y.json");
    Ref<QORAssetLibrary> lib = make<QORAssetLibrary>(data);
    Ref<QORClip> self = cast<QORClip>(lib->getId(1));
    ASSERT_TRUE(self);
    // A clip that shows itself gets the layer but no instance to fill it, which ends the recursion
    // at once.
    EXPECT_EQ(self->_assetInstances->count(1), 0u);
    EXPECT_FALSE(self->getLayer(0)->content);
    Ref<QORClip> fan = cast<QORClip>(lib->getId(2));
    ASSERT_TRUE(fan);
    // Count every clip made under the top one: bounded by the per-request limit.
    std::function<int(const QORClip&)> count = [&](const QORClip& c) {
        int n = 1;
        // Instances are kept in lists by cid and may be of other types than clips, so the cast
        // picks out those that can have children of their own.
        for (const auto& [cid, list] : *c._assetInstances)
            for (const auto& inst : list)
                if (auto* child = dynamic_cast<QORClip*>(inst.get())) n += count(*child);
        return n;
    };
    // Refusing a clip inside itself would not be enough here. Clip 2 could still hold 7 others,
    // each of those 6, and so on: 1 + 7 + 42 + 210 + 840 + 2520 + 5040 + 5040 = 13700 clips for
    // one request.
    EXPECT_LE(count(*fan), QORAssetLibrary::MAX_CLIPS_PER_REQUEST);
}

}  // namespace
