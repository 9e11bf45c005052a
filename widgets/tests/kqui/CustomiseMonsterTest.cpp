// The monster-making view with the bundle's part records and rig, driven by pointer events.
#include "WidgetWorld.h"

#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqui/CustomiseMonster.h"
#include "kqui/ObjectSpinner.h"
#include "kqui/PartBubble.h"
#include "kqui/RoundButton.h"
#include "nme/media/Sound.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/QORGroup.h"
#include "qorkit/display/QORVisual.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qorkit;
using kqcore::monster::MonsterData;
using kqcore::monster::MonsterPartData;
using kqui::CustomiseMonster;
using kqui::ObjectSpinner;
using kqui::PartBubble;

namespace {

// Opens the monster-making view on a monster with known parts and works it through taps, drags and
// direct calls. SetUp loads the part records and the rig, and view() then places a scaled view in
// the world and keeps the owner's monster in original, so tests can tell the view's own copy from
// it. Each part slot on offer has a spinner of bubbles, and the bubble in the middle decides what
// the monster wears. Changes are animated, so the tests step frames before they look at settled
// positions, scales and alphas.
class CustomiseMonsterTest : public kqtest::WidgetWorld {
protected:
    void SetUp() override {
        WidgetWorld::SetUp();
        // The record types are registered before the JSON that holds such records is loaded.
        kqcore::Content::registerDataTypes();
        kqcore::Content::loadJSON({"kqcore/data/other/monster_parts.json"});
        assets::QORAssets::preloadDefinitions({"kqcore/assets/monster/monster.json"});
    }
    static Ref<MonsterPartData> part(const std::string& id) { return kqcore::Content::get<MonsterPartData>(id); }
    // Every part of the six core slots, in load order, leaving out the slots named.
    static CustomiseMonster::Parts offered(const std::vector<std::string>& without = {}) {
        CustomiseMonster::Parts parts;
        for (const std::string& slot : MonsterData::CORE_BODY_PARTS()) {
            // A slot left out here gets no spinner in the view, which the category test relies on.
            if (std::find(without.begin(), without.end(), slot) != without.end()) continue;
            for (const auto& p : MonsterPartData::MONSTER_PARTS_BY_PART()[slot]) parts.push_back(p);
        }
        return parts;
    }
    static Ref<MonsterData> monster() {
        Ref<MonsterData> m = make<MonsterData>(std::string(""));
        // Starts from an empty list whatever the constructor put there, so the monster wears
        // exactly the parts added below.
        m->parts.clear();
        m->addPartsArray({part("mp_face_purple"), part("mp_arm_green"), part("mp_bodyupper_green"),
                          part("mp_bodylower_green"), part("mp_leg_green"), part("mp_topsides_green")});
        return m;
    }
    // The view at the centre of the 800 x 600 world, scaled to fit it.
    Ref<CustomiseMonster> view(const Dynamic& options = nullptr, CustomiseMonster::Parts parts = offered()) {
        original = monster();
        Ref<CustomiseMonster> v = make<CustomiseMonster>(original, parts, 1024.0, 768.0, options);
        v->setPosition(400, 300);
        // At 0.6 the 1024 x 768 view covers about 614 x 461, which fits in the world. Distances
        // inside the view therefore shrink on screen: 100 in the view is 60 for the pointer.
        v->setScale(0.6);
        world->add(v.get());
        return v;
    }
    // World coordinates already include the view's position and scale, so they can be passed
    // straight to the pointer helpers.
    static std::pair<double, double> at(QORObject& o) {
        Ref<geom::QORVector2D> p = o.getWorldPosition();
        return {p->x, p->y};
    }
    void tapOn(QORObject& o, double dx = 0) {
        auto [x, y] = at(o);
        tap(x + dx, y);
    }
    // A bubble's state is its distance from the middle slot: 0 for the middle, 1 for the next one
    // along. Invisible bubbles are passed over, and the result is null when no visible one is
    // there. The spinner keeps ownership of the object returned.
    static QORObject* inSlot(ObjectSpinner& s, int offsetFromMiddle) {
        for (const auto& o : s.objects)
            if (o->state == offsetFromMiddle && o->get_alpha() > 0) return o.get();
        return nullptr;
    }
    static std::string middlePart(ObjectSpinner& s) {
        // A reference cast, so an object that is not a part bubble throws instead of giving a null
        // pointer.
        return *dynamic_cast<PartBubble&>(*s.objects[std::size_t(s._selectedObjectIndex)]).data->id;
    }
    Ref<MonsterData> original;
};

TEST_F(CustomiseMonsterTest, OpensOnTheFaceWithTheMonstersOwnParts) {
    Ref<CustomiseMonster> v = view();
    ASSERT_EQ(v->_spinnersByPart.size(), 6u);
    ObjectSpinner& face = *v->_spinnersByPart.at("face");
    EXPECT_EQ(v->_currentSpinner.get(), &face);
    EXPECT_EQ(v->_categoryButtons[0]->state, 1);
    EXPECT_EQ(v->_categoryButtons[1]->state, 0);
    EXPECT_EQ(face.get_scale().x, 0);  // grows in over half a second
    // Forty frames outlast the half-second growth, so the spinner has reached its full scale;
    // other tests wait as long before they touch it.
    stepper->frames(40);
    EXPECT_EQ(face.get_scale().x, 1);
    EXPECT_EQ(v->_navButtons[0]->get_alpha(), 1);
    // The middle bubble is the monster's own face, hidden: the monster shows it.
    EXPECT_EQ(middlePart(face), "mp_face_purple");
    EXPECT_EQ(face.objects[std::size_t(face._selectedObjectIndex)]->get_alpha(), 0);
    EXPECT_EQ(v->monsterData->getPart("face"), part("mp_face_purple"));
    // The view edits a record of its own, which is why the owner's monster can be compared with it
    // later.
    EXPECT_NE(v->monsterData, original);
    // Each spinner bulges by its category's offset and sits 130 above the monster's feet line.
    EXPECT_EQ(v->_spinnersByPart.at("leg")->yRadius, -100);
    EXPECT_EQ(v->_customisePartsUI->get_position().y, -90);
}

TEST_F(CustomiseMonsterTest, TappingABubbleCentresItAndTheMonsterWearsIt) {
    Ref<CustomiseMonster> v = view();
    stepper->frames(40);
    ObjectSpinner& face = *v->_currentSpinner;
    QORObject* next = inSlot(face, 1);
    ASSERT_TRUE(next);
    // The name is copied before the tap, because the tap turns the spinner and changes which
    // bubble sits where.
    const std::string wanted = *dynamic_cast<PartBubble&>(*next).data->id;
    tapOn(*next);
    // At least one, since the tap may start more than one sound.
    EXPECT_GE(playing(), 1);
    EXPECT_TRUE(face.get_animating());
    stepper->frames(40);
    EXPECT_EQ(middlePart(face), wanted);
    EXPECT_EQ(*v->monsterData->getPart("face")->id, wanted);
    EXPECT_EQ(*original->getPart("face")->id, "mp_face_purple");  // the owner's record is never touched

    // A tap away from every bubble does nothing.
    const double before = face.scrollPosition;
    auto [x, y] = at(face);
    // This point is 60 below the spinner's origin on screen, clear of the bubbles; the scroll
    // position must stay exactly as it was.
    tap(x, y + 60);
    stepper->frames(40);
    EXPECT_EQ(face.scrollPosition, before);
}

TEST_F(CustomiseMonsterTest, DraggingFollowsThePointerAndSnaps) {
    Ref<CustomiseMonster> v = view();
    stepper->frames(40);
    ObjectSpinner& face = *v->_currentSpinner;
    const double start = face.scrollPosition;
    auto [x, y] = at(*inSlot(face, 1));
    press(x, y);
    // Six moves of 15 carry the pointer 90 to the right in steps, as a real drag would, instead of
    // in one jump.
    for (int i = 1; i <= 6; ++i) moveTo(x + 15 * i, y);
    // Checked while the pointer is still down, so the movement comes from the drag itself and not
    // from the snap after release.
    EXPECT_GT(face.scrollPosition, start + 0.3);  // dragging right turns the ring forwards
    release(x + 90, y);
    stepper->frames(20);
    // A whole scroll position means that a bubble sits exactly in the middle. The next check rules
    // out a snap back to the starting one.
    EXPECT_EQ(face.scrollPosition, std::floor(face.scrollPosition));
    EXPECT_NE(face.scrollPosition, start);
}

TEST_F(CustomiseMonsterTest, ArrowsStepTheSpinnerButNotWhileItMoves) {
    Ref<CustomiseMonster> v = view();
    stepper->frames(40);
    ObjectSpinner& face = *v->_currentSpinner;
    const double start = face.scrollPosition;
    kqui::RoundButton& right = *v->_navButtons[1];
    right.activate();
    EXPECT_TRUE(face.get_animating());
    // Were this press queued or added, the spinner would end at start + 2 and not at start + 1.
    right.activate();  // ignored while the spinner moves
    stepper->frames(30);
    EXPECT_EQ(face.scrollPosition, start + 1);
    tapOn(*v->_navButtons[0]);
    stepper->frames(30);
    EXPECT_EQ(face.scrollPosition, start);
}

TEST_F(CustomiseMonsterTest, CategoriesSwitchSpinnersAndOneWithoutPartsShowsNone) {
    Ref<CustomiseMonster> v = view(nullptr, offered({"leg"}));
    stepper->frames(40);
    EXPECT_EQ(v->_spinnersByPart.count("leg"), 0u);
    // Holding a reference keeps the face spinner alive after it leaves the view, so its parent can
    // be read and its identity compared at the end.
    Ref<ObjectSpinner> face = v->_currentSpinner;
    tapOn(*v->_categoryButtons[1]);
    EXPECT_EQ(v->_currentSpinner, v->_spinnersByPart.at("bodyupper"));
    EXPECT_EQ(v->_categoryButtons[1]->state, 1);
    EXPECT_EQ(v->_categoryButtons[0]->state, 0);
    stepper->frames(40);
    EXPECT_EQ(face->parent, nullptr);  // the old one shrank away

    // Pressing the selected category again changes nothing.
    tapOn(*v->_categoryButtons[1]);
    EXPECT_EQ(v->_currentSpinner, v->_spinnersByPart.at("bodyupper"));

    // Legs are not on offer: no arc, no arrows, and the arrows do nothing.
    tapOn(*v->_categoryButtons[5]);
    EXPECT_EQ(v->_categoryButtons[5]->state, 1);
    EXPECT_FALSE(v->_currentSpinner);
    EXPECT_EQ(v->_navButtons[0]->get_alpha(), 0);
    // With no current spinner the arrow's handler has nothing to turn and must cope with that.
    v->_navButtons[1]->activate();
    stepper->frames(40);
    // The body spinner has finished shrinking by now, so no spinner may be left among the
    // children.
    for (const auto& c : *v->_customisePartsUI->children) EXPECT_FALSE(dynamic_cast<ObjectSpinner*>(c.get()));
    tapOn(*v->_categoryButtons[0]);
    stepper->frames(40);
    // Coming back shows the same spinner object again; it is not rebuilt.
    EXPECT_EQ(v->_currentSpinner, face);
    EXPECT_EQ(face->get_scale().x, 1);
}

TEST_F(CustomiseMonsterTest, TheTickAsksOnceWithTheIntroOptionThenConfirms) {
    // With these options the view opens on a spoken introduction, with no category chosen and the
    // tick hidden.
    Ref<CustomiseMonster> v = view(Dynamic::object({{"showIntroOutro", true}, {"isNewMonster", true}}));
    EXPECT_FALSE(v->_currentSpinner);  // the child picks a category after the introduction
    EXPECT_NE(v->getAudioHandle(), 0);
    EXPECT_EQ(v->_tickButton->get_alpha(), 0);
    // Gives the introduction time to play out, after which the category buttons and the monster
    // have their final scales.
    stepper->frames(60 * 5);
    EXPECT_EQ(v->_categoryButtons[3]->get_scale().x, 1);
    EXPECT_EQ(v->_monster->get_scale().x, 4);
    tapOn(*v->_categoryButtons[0]);
    stepper->frames(30);
    EXPECT_EQ(v->_tickButton->get_alpha(), 1);

    std::vector<Ref<MonsterData>> confirmed;
    v->onConfirm = [&](const Ref<MonsterData>& m) { confirmed.push_back(m); };
    tapOn(*v->_tickButton);
    // The first tap just asks: the state becomes 1, the cross appears, and the two buttons move
    // apart to -70 and 70.
    EXPECT_TRUE(confirmed.empty());
    EXPECT_EQ(v->state, 1);
    EXPECT_EQ(v->_crossButton->get_alpha(), 1);
    EXPECT_EQ(v->_crossButton->get_position().x, 70);
    EXPECT_EQ(v->_tickButton->get_position().x, -70);
    tapOn(*v->_crossButton);
    EXPECT_EQ(v->state, 0);
    EXPECT_EQ(v->_crossButton->get_alpha(), 0);
    EXPECT_EQ(v->_tickButton->get_position().x, 0);
    // The cross took the question back, so two taps are needed again: this one asks and the next
    // confirms. One callback in total shows that asking never confirms by itself.
    tapOn(*v->_tickButton);
    tapOn(*v->_tickButton);
    ASSERT_EQ(confirmed.size(), 1u);
    // The owner is handed the view's edited record, not the one it passed in.
    EXPECT_EQ(confirmed[0], v->monsterData);
}

TEST_F(CustomiseMonsterTest, NarrationReplacesTheOnePlaying) {
    Ref<CustomiseMonster> v = view();
    v->categoryEnter(CustomiseMonster::CORE_PARTS_INFO()[0]);
    const int first = v->getAudioHandle();
    ASSERT_NE(first, 0);
    v->categoryEnter(CustomiseMonster::CORE_PARTS_INFO()[4]);
    EXPECT_NE(v->getAudioHandle(), first);
    // The earlier narration is stopped when the next begins, so two voices do not overlap.
    EXPECT_FALSE(audio::QORAudio::playing(first));
    // Passing null stops the narration without starting another; a handle of 0 stands for none.
    v->playNarration(nullptr);
    EXPECT_EQ(v->getAudioHandle(), 0);
}

TEST_F(CustomiseMonsterTest, CompletionCelebratesAndFadesTheChoices) {
    assets::QORAssets::preloadDefinitions({"kqcore/assets/objects/fireworks.json"});
    Ref<CustomiseMonster> v = view();
    stepper->frames(40);
    // Starts a narration so that the check after the completion call has something to see stopped.
    v->categoryEnter(CustomiseMonster::CORE_PARTS_INFO()[0]);
    bool done = false;
    // Read before the call, since completing raises the monster by one above whatever it had.
    const int z = v->_monster->get_zIndex();
    v->playMonsterCompleted(*v->_monster, *v->_customisePartsUI, [&] { done = true; });
    EXPECT_EQ(v->getAudioHandle(), 0);  // the narration stops
    EXPECT_EQ(v->_monster->get_zIndex(), z + 1);
    stepper->frames(30);
    EXPECT_EQ(v->_customisePartsUI->get_alpha(), 0);
    EXPECT_EQ(v->_monster->visual->get_currentAnimation(), "victory");
    // The view alone would make a length of 1, so more means that the fireworks were added to the
    // world itself.
    EXPECT_GT(world->objects->get_length(), 1);  // fireworks beside the view
    EXPECT_FALSE(done);  // the run ends with the well-done narration
    // The callback waits for the closing narration, so the frames run on well past the half second
    // that the fade needed.
    stepper->frames(60 * 5);
    EXPECT_TRUE(done);
}

}  // namespace
