// The contact sheet: one picture per front-end screen, written into the build tree
// (<build>/contact-sheet/<name>.png) for a person to look through.
#include "vuz/PlayerList.h"
#include "vuz/SoftKeyboard.h"

#include "kqcore/Content.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqui/Button.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/text/QORBitmapFont.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qorkit;

namespace {

// Uses the build tree when KQ_BUILD_DIR is defined at compile time, otherwise the system's
// temporary directory.
std::filesystem::path sheetDir() {
#ifdef KQ_BUILD_DIR
    return std::filesystem::path(KQ_BUILD_DIR) / "contact-sheet";
#else
    return std::filesystem::temp_directory_path() / "contact-sheet";
#endif
}

class ContactSheet : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        // The base class goes first because it provides the world whose background is coloured
        // below.
        RunningWorld::SetUp();
        kqcore::Content::init();
        assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
        world->set_backgroundColor(0xFFB9DCEB);
    }
    void TearDown() override {
        // The world is taken down before the content is reset, so that nothing in it is still
        // using content that has gone.
        RunningWorld::TearDown();
        kqcore::Content::resetForTests();
    }
    // Shows the object alone, scaled to fit the 800 x 600 stage, and writes the frame.
    void shoot(const std::string& name, QORObject& object, double designWidth, double designHeight) {
        // The smaller ratio wins, so neither side runs over the stage. The keyboard, 1500 x 450,
        // gets min(0.533, 1.333) = 0.533 and comes out 800 x 240.
        double s = std::min(800 / designWidth, 600 / designHeight);
        object.setScale(s);
        world->add(&object);
        stepper->frames(30);
        auto frame = stepper->host().captureFrame();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(kqtest::writeFile(sheetDir() / (name + ".png"), nme::image::PngCodec::encode(frame->toImage())));
        // Removed again so that the next picture shows its own object alone.
        object.kill();
    }
};

// Checks only that each frame is captured and its file written; how the pictures look is left to
// the viewer.
TEST_F(ContactSheet, KeyboardAndPlayerGrid) {
    auto font = make<text::QORBitmapFont>(std::string("kqcore/assets/fonts/rounded.fnt"));
    auto kb = make<vuz::SoftKeyboard>(vuz::SoftKeyboard::LAYOUT_QWERTY(), font);
    kb->setSize(1500, 450);
    shoot("soft_keyboard", *kb, 1500, 450);

    auto grid = make<vuz::PlayerList>(Dynamic(), 1500, 955);
    std::vector<Dynamic> entries;
    // One name is far longer than the rest, to show how a cell copes with it. The name doubles as
    // guid, which keeps the guids distinct.
    for (const char* n : {"Ann", "Bartholomew Montgomery", "Cy", "Dee"})
        entries.push_back(Dynamic::object({{"name", n},
                                           {"guid", n},
                                           {"monsters", Dynamic::array({make<kqcore::monster::MonsterData>()})},
                                           {"badge", nullptr}}));
    grid->setPlayers(entries, "Add player");
    shoot("player_grid", *grid, 1500, 955);
}

}  // namespace
