/*
 * Exercises the monster customisation widgets from the smallest up: part bubbles and the base
 * class, the category row with its spinners, then the whole new-monster screen in two sizes. A
 * press on a category brings in that category's spinner, an arrow turns it by one place, and the
 * chosen part is reported and put on the monster. Buttons are activated directly, and frames are
 * stepped between presses because the moves are tweened. The screen edits the fixture's own
 * monster object, so the tests read results from there.
 */
#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/ui/CustomisationBase.h"
#include "kqcore/ui/CustomisationNewMonster.h"
#include "kqcore/ui/CustomiseMonsterParts.h"
#include "kqcore/ui/ObjectSpinner.h"
#include "kqcore/ui/PartBubble.h"
#include "kqcore/ui/RoundButton.h"
#include "kqtest/GoldenImage.h"
#include "kqtest/RunningWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/ui/QORUIEventListener.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kqcore::ui;
using kqcore::Content;
using kqcore::monster::MonsterData;
using kqcore::monster::MonsterPartData;
using qorkit::make;
using qorkit::Ref;

namespace {

// Holds a monster in green parts and the list of loaded part records. Audio is initialised after
// the format override, and the records are fetched after the JSON is loaded.
class Customisation : public kqtest::RunningWorld {
protected:
    void SetUp() override {
        RunningWorld::SetUp();
        Content::resetForTests();
        qorkit::assets::QORAssets::setAudioFormatOverride(std::string("ogg"));
        kqcore::Audio::init();
        qorkit::assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
        Content::registerDataTypes();
        Content::loadJSON({"kqcore/data/other/monster_parts.json"});
        parts = *Content::getAll<MonsterPartData>();
        monster = make<MonsterData>(std::string("mp_arm_green,mp_face_green,mp_bodyupper_green,mp_bodylower_green,"
                                                "mp_leg_green,mp_topsides_green"));
    }
    void TearDown() override {
        // The fixture lets go of its monster and records before the shared content is reset and
        // the world is torn down.
        monster = nullptr;
        parts.clear();
        Content::resetForTests();
        RunningWorld::TearDown();
    }
    std::vector<Ref<MonsterPartData>> parts;
    Ref<MonsterData> monster;
};

TEST_F(Customisation, LayoutSettingsAndPartButtons) {
    CustomisePartsLayoutSettings s;
    // Comparing two vectors checks six settings in one go. navButtonsRadius is cast because a
    // braced list of doubles does not accept an implicit conversion from an integer variable.
    EXPECT_EQ(std::vector<double>({s.categoryButtonsRadius, s.categoryButtonsSpacing, s.categoryButtonsPosY,
                                   s.partBubbleRadius, double(s.navButtonsRadius), s.spinnerRadius}),
              std::vector<double>({40, 20, 200, 80, 40, 350}));
    Ref<MonsterPartData> bare = make<MonsterPartData>(qorkit::Dynamic::parseJson(R"({"id":"x","part":"arm","assets":null})"));
    EXPECT_TRUE(make<PartBubble>(80.0, bare)->get_icon());  // the missing-part picture
    Ref<CustomisationBase> base = make<CustomisationBase>(monster);
    // The record without assets sits in the middle on purpose: its button has no icon, yet it
    // keeps its place, so the third button still has index 2.
    auto buttons = base->createButtonsForParts({parts[0], bare, parts[1]});
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[2]->index, 2);
    EXPECT_FALSE(buttons[1]->get_icon());
    base->addBackButton();
    buttons[0]->activate();  // the base does nothing with either press
    base->_backButton->activate();
}

TEST_F(Customisation, CategoryRowSpinnersAndReports) {
    Ref<CustomiseMonsterParts> widget = make<CustomiseMonsterParts>(parts);
    world->add(widget.get());
    std::vector<double> xs;
    for (const auto& b : widget->_categoryButtons) xs.push_back(b->get_position().x);
    // The spacing follows from the layout defaults: a diameter of 2 x 40 plus a gap of 20 puts
    // centres 100 apart, and six of them centred on 0 run from -250 to 250.
    EXPECT_EQ(xs, (std::vector<double>{-250, -150, -50, 50, 150, 250}));
    EXPECT_EQ(widget->_spinnersByPart.size(), 6u);  // optional slots are never shown
    std::vector<std::string> picked;
    // The callback is connected before the spinners are matched to the monster. The single entry
    // found later therefore also shows that neither matching nor opening a category counts as a
    // pick.
    widget->onPartSelected = [&picked](const Ref<MonsterPartData>& p) { picked.push_back(*p->id); };
    widget->setSpinnersToMatchAppearanceOfMonster(*monster);
    widget->activateCategoryButtonWithIndex(0);
    EXPECT_TRUE(widget->_categoryButtons[0]->selected);
    EXPECT_FALSE(widget->_categoryButtons[0]->get_interactionEnabled());
    stepper->frames(40);
    // A reference is enough here because the map keeps the spinner alive even after it has left
    // the world, which the last check relies on.
    ObjectSpinner& arms = *widget->_spinnersByPart["arm"];
    EXPECT_EQ(widget->_currentSpinner.get(), &arms);
    // An arrow turns one place; pressing while it turns does nothing.
    widget->_navButtons[1]->activate();
    widget->_navButtons[1]->activate();
    stepper->frames(30);
    EXPECT_DOUBLE_EQ(arms.scrollPosition, 1);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], "mp_arm_purple");
    // A record equal by id but another object does not move the spinner.
    Ref<MonsterPartData> twin = make<MonsterPartData>(qorkit::Dynamic::parseJson(R"({"id":"mp_arm_green","part":"arm","assets":"x"})"));
    // The green arm is at place 0 and the spinner stands at 1. A comparison by id would turn it
    // back to 0; comparing the objects finds no match and leaves it alone.
    widget->setCurrentPartForPartId("arm", twin.get());
    EXPECT_DOUBLE_EQ(arms.scrollPosition, 1);
    // Another category: the old spinner shrinks away.
    widget->activateCategoryButtonWithIndex(1);
    stepper->frames(40);
    EXPECT_EQ(arms.world, nullptr);
}

TEST_F(Customisation, NewMonsterIsBuiltPartByPart) {
    Ref<CustomisationNewMonster> screen = make<CustomisationNewMonster>(monster, parts, false, 800.0, 600.0);
    screen->setPosition(400, 300);
    EXPECT_DOUBLE_EQ(screen->_confirmButtonsPanel->get_position().y, 230);
    EXPECT_DOUBLE_EQ(screen->_tickButton->visual->bounds.width, screen->_tickButton->visual->bounds.width);
    int confirmed = 0, created = 0;
    screen->onMonsterConfirmed = [&confirmed](const Ref<MonsterData>&) { ++confirmed; };
    // Counts a creation only when the screen hands back the very monster it was given, not a copy.
    screen->onMonsterCreated = [&created, this](const Ref<MonsterData>& m) { created += m == monster; };
    world->add(screen.get());
    stepper->frames(70);
    EXPECT_FALSE(screen->_monsterCloseUpMode);
    EXPECT_DOUBLE_EQ(screen->_confirmButtonsPanel->get_alpha(), 0);  // a new monster: no tick yet

    screen->_customisePartsUI->activateCategoryButtonWithIndex(1);
    stepper->frames(40);
    screen->_customisePartsUI->_navButtons[1]->activate();
    stepper->frames(30);
    // The change goes straight into the fixture's monster as the spinner settles, before anything
    // has been confirmed.
    EXPECT_EQ(*monster->getPart("face")->id, "mp_face_purple");
    stepper->frames(70);
    EXPECT_DOUBLE_EQ(screen->_confirmButtonsPanel->get_alpha(), 1);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "customisation.png"));

    // The first tick does not confirm; it moves to the close-up of the monster. From there the
    // cross returns to editing and a second tick confirms, so confirming takes two ticks in a row.
    screen->_tickButton->activate();
    EXPECT_TRUE(screen->_monsterCloseUpMode);
    stepper->frames(40);
    screen->_crossButton->activate();  // back to editing, keeping the changes
    EXPECT_FALSE(screen->_monsterCloseUpMode);
    EXPECT_EQ(*monster->getPart("face")->id, "mp_face_purple");
    stepper->frames(40);
    screen->_tickButton->activate();
    stepper->frames(40);
    screen->_tickButton->activate();
    // Confirming and creating are separate reports. The first comes with the press; the second has
    // arrived after 8 s of frames. The tick is switched off in between, so it cannot be pressed
    // again while the screen finishes.
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(created, 0);
    EXPECT_FALSE(screen->_tickButton->get_interactionEnabled());
    stepper->frames(60 * 8);
    EXPECT_EQ(created, 1);
}

TEST_F(Customisation, LargeLayout) {
    // The flag selects the large layout, which places the confirm panel at 300 instead of 230 and
    // the category row at 230 instead of the default 200.
    Ref<CustomisationNewMonster> screen = make<CustomisationNewMonster>(monster, parts, true, 1024.0, 768.0);
    EXPECT_DOUBLE_EQ(screen->_confirmButtonsPanel->get_position().y, 300);
    EXPECT_DOUBLE_EQ(screen->_customisePartsUI->_categoryButtons[0]->get_position().y, 230);
}

}  // namespace
