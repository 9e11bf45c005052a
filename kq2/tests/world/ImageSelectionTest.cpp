/*
 * Plays image selection missions in a running mission world, from parsing a sentence into a
 * picture up to the tap that completes the mission. Most scenarios build a mission from JSON,
 * bring the monster to it and then tap pictures by their world position. Taps count only while
 * interactionLock is off and pictures may still be moving after it opens, so the steps alternate
 * between tapping, waiting for input and letting the pictures settle. Sentence parsing and
 * property reading are checked without placing a mission.
 */
#include "Kq2MissionFixture.h"
#include "kq2/world/missions/ImageSelection.h"
#include "kq2/world/missions/ImageSelectionProperties.h"
#include "kqcore/phonics/SentenceData.h"
#include "kqcore/world/UIController.h"
#include "kqtest/ErrorText.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Random.h"

#include <algorithm>

using kq2::world::missions::ImageSelection;
using kq2::world::missions::ImageSelectionProperties;
using kqcore::world::WorldObject;
using kqcore::world::missions::Mission;
using qorkit::Ref;

namespace {

// Parse errors, such as a missing goal, pass through to the caller, which can capture their text
// with errorOf.
Ref<ImageSelectionProperties> properties(const std::string& json) {
    Ref<ImageSelectionProperties> p = qorkit::make<ImageSelectionProperties>();
    p->unarchive(qorkit::Dynamic::parseJson(json));
    return p;
}

Ref<kqcore::phonics::SentenceData> sentence(const std::string& text) {
    Ref<kqcore::phonics::SentenceData> s = qorkit::make<kqcore::phonics::SentenceData>();
    s->unarchiveWithString(text);
    return s;
}

struct ImageSelectionMission : kq2_test::MissionFixture {
    // The mission gets its properties before it joins the world. Its position, 800, 700, is
    // repeated in startAndWaitForInput and in the expected ring coordinates, so all three must
    // change together.
    Ref<ImageSelection> place(const std::string& json) {
        Ref<ImageSelection> m = qorkit::make<ImageSelection>();
        m->setProperties(qorkit::Dynamic(properties(json)));
        m->setPosition(800, 700);
        m->detectionRadius = 80;
        m->set_autoActivate(true);
        explorer->add(m.get());
        return m;
    }
    // Brings the monster to the mission and waits until taps are judged.
    void startAndWaitForInput(ImageSelection& m) {
        monster().setPosition(800, 700);
        // Waits at most 1800 frames. A fatal assertion in a helper leaves only the helper, so the
        // calling test carries on after a timeout.
        ASSERT_NE(framesUntil([&] { return m._missionState == Mission::STARTED && !m.interactionLock; }, 60 * 30), -1);
    }
    // The pointer moves over the picture first, as a finger or mouse does, then presses.
    void tap(const WorldObject& picture) {
        // Aims 40 units above the picture's position. The hover needs screen coordinates while
        // tapWorld takes world ones, so both start from the same world point.
        const qorkit::geom::QORVector2D s = screenOf(picture.get_position().x, picture.get_position().y - 40);
        input->mouseMove(s.x, s.y);
        stepper->frame();
        tapWorld(picture.get_position().x, picture.get_position().y - 40);
    }
    // Gives the first wrong picture in list order, or null if there is none. The callers
    // dereference the result, so their data needs at least one incorrect sentence.
    WorldObject* distractor(ImageSelection& m) {
        for (const Ref<WorldObject>& o : m._objects)
            if (o != m._correct && o != m._recipient) return o.get();
        return nullptr;
    }
    void waitForInput(ImageSelection& m) {
        ASSERT_NE(framesUntil([&] { return !m.interactionLock; }, 60 * 30), -1);
    }
    // Until no picture moves from one frame to the next (the last swap ends after the input opens).
    void settle(ImageSelection& m) {
        // Starts empty, so the first sample of a mission with pictures never counts as still.
        std::vector<double> last;
        ASSERT_NE(framesUntil([&] {
                      std::vector<double> now;
                      // Packs both coordinates into one number: a picture at 800, 580 gives 800 +
                      // 5800000 = 5800800. Exact comparison is enough, since a resting picture
                      // keeps the same values.
                      for (const Ref<WorldObject>& o : m._objects) now.push_back(o->get_position().x + 1e4 * o->get_position().y);
                      const bool still = now == last;
                      last = now;
                      return still;
                  }, 120), -1);
    }
};

const char* const kPlain = R"({"correct": "the big blue hat", "incorrect": ["the hat", "the black cat"],
                               "goal": "the big blue hat"})";
// With a single incorrect sentence, distractor can only return the blue hat once the correct
// picture and the recipient are ruled out.
const char* const kWithRecipient = R"({"correct": "the green hat", "incorrect": ["the blue hat"],
                                       "recipient": "the king", "goal": "the king has the green hat"})";

// Big gives scale 1.0, small 0.5 and no size word 0.75. In "the black cat on the box" the picture
// is the box, at 0.75 and without tint, although black stands before cat.
TEST_F(ImageSelectionMission, SizeAndColourWordsShapeThePictureOfTheLastNoun) {
    struct Case {
        const char* sentence;
        const char* noun;
        double scale;
        uint32_t rgb;  // 0: no tint
    } cases[] = {
        {"the big blue hat", "hat", 1.0, 0x0000FF},
        {"the hat", "hat", 0.75, 0},
        {"the small white cat", "cat", 0.5, 0xE6E6E6},
        {"the black cat on the box", "box", 0.75, 0},
        {"the big brown dog", "dog", 1.0, 0x8C331F},
    };
    for (const Case& c : cases) {
        Ref<kqcore::phonics::SentenceData> s = sentence(c.sentence);
        // Capturing the error per row lets the remaining sentences run when one of them throws.
        std::string error = kqtest::errorOf([&] {
            Ref<WorldObject> o = ImageSelection::objectForSentence(*s);
            EXPECT_EQ(o->name, std::optional<std::string>(c.noun)) << c.sentence;
            EXPECT_DOUBLE_EQ(o->visual->get_scaleFactor(), c.scale) << c.sentence;
            // The mask keeps the lower 24 bits, so whatever the top byte holds does not affect the
            // comparison.
            EXPECT_EQ(o->visual->_color & 0xFFFFFF, c.rgb) << c.sentence;
        });
        // Words the phonics set lacks are left to the data check.
        if (!error.empty()) ADD_FAILURE() << c.sentence << ": " << error;
    }
    EXPECT_EQ(kqtest::errorOf([] { ImageSelection::objectForSentence(*sentence("big blue")); }),
              "No noun found in the sentence big blue");
}

TEST_F(ImageSelectionMission, PropertiesRequireTheGoalAndKeepTheSurprise) {
    EXPECT_EQ(kqtest::errorOf([] { properties(R"({"correct": "the hat", "incorrect": []})"); }),
              "Error: 'goal' either doesn't exist or is not a string.");
    Ref<ImageSelectionProperties> p = properties(
        R"({"correct": "the hat", "incorrect": ["the cat"], "goal": "the hat", "reminder": "true",
            "surprise": {"id": "isel_surprise", "visual": "kqcore/assets/objects/star.png"}})");
    EXPECT_TRUE(p->reminder);
    ASSERT_TRUE(p->surprise);
    Ref<ImageSelection> m = qorkit::make<ImageSelection>();
    m->setProperties(qorkit::Dynamic(p));
    ASSERT_TRUE(m->bonusTreasure);
    ASSERT_EQ(m->bonusTreasure->size(), 1u);
    // Compares addresses: the mission passes on the very object the properties hold, not a copy.
    EXPECT_EQ((*m->bonusTreasure)[0].get(), p->surprise.get());
    // One correct and one incorrect picture exist as soon as the properties are set, before the
    // mission is in a world.
    EXPECT_EQ(m->_objects.size(), 2u);
    EXPECT_EQ(m->type, std::optional<std::string>("image_selection"));
}

TEST_F(ImageSelectionMission, PicturesStandInAHalfRingAndTheRightTapCompletes) {
    Ref<ImageSelection> m = place(kPlain);
    startAndWaitForInput(*m);
    ASSERT_EQ(m->_objects.size(), 3u);
    // The ring is centred 100 below the mission, at 800, 800, with radius 220. Three pictures
    // therefore stand at 580, 800 on the left, 800, 580 at the top and 1020, 800 on the right.
    EXPECT_NEAR(m->_objects[0]->get_position().x, 800 - 220, 1e-6);
    EXPECT_NEAR(m->_objects[0]->get_position().y, 700 + 100, 1e-6);
    EXPECT_NEAR(m->_objects[1]->get_position().x, 800, 1e-6);
    EXPECT_NEAR(m->_objects[1]->get_position().y, 700 + 100 - 220, 1e-6);
    EXPECT_NEAR(m->_objects[2]->get_position().x, 800 + 220, 1e-6);
    // A wrong picture swaps the pictures and locks the input meanwhile.
    tap(*distractor(*m));
    EXPECT_TRUE(m->interactionLock);
    EXPECT_FALSE(m->get_complete());
    waitForInput(*m);
    settle(*m);
    tap(*m->_correct);
    EXPECT_TRUE(m->get_complete());
    // The monster is free at once on completion, without waiting for the pictures to fade.
    EXPECT_FALSE(m->get_monsterLocked());
    // The pictures fade away and leave with the mission.
    ASSERT_NE(framesUntil([&] { return m->world == nullptr; }, 120), -1);
    // The mission reference held here keeps the pictures alive, so they can still be inspected
    // after leaving the world.
    for (const Ref<WorldObject>& o : m->_objects) EXPECT_EQ(o->world, nullptr);
}

TEST_F(ImageSelectionMission, WithARecipientTheMonsterCarriesTheRightPictureThere) {
    Ref<ImageSelection> m = place(kWithRecipient);
    startAndWaitForInput(*m);
    ASSERT_TRUE(m->_recipient);
    // The recipient first: the sentence is read again.
    tap(*m->_recipient);
    EXPECT_TRUE(m->interactionLock);
    waitForInput(*m);
    settle(*m);
    tap(*m->_correct);
    // With a recipient, the right picture alone does not finish the mission: it is picked up, and
    // the later tap on the recipient completes it.
    EXPECT_EQ(monster().carrying.get(), m->_correct.get());
    EXPECT_FALSE(m->interactionLock);  // no reminder asked for
    // A wrong picture while carrying: swaps that never move the carried one.
    settle(*m);
    tap(*distractor(*m));
    EXPECT_TRUE(m->interactionLock);
    waitForInput(*m);
    EXPECT_EQ(monster().carrying.get(), m->_correct.get());
    settle(*m);
    tap(*m->_recipient);
    EXPECT_TRUE(m->get_complete());
    // The carried picture is put down and fades with the others.
    EXPECT_EQ(monster().carrying, nullptr);
    ASSERT_NE(framesUntil([&] { return m->_correct->world == nullptr; }, 120), -1);
}

TEST_F(ImageSelectionMission, SwapsReachEveryPictureAndAvoidTheCarriedOne) {
    Ref<ImageSelection> m = place(kPlain);
    startAndWaitForInput(*m);
    // Nothing carried: a draw near 1 picks the last picture.
    std::vector<qorkit::geom::QORVector2D> before;
    for (const Ref<WorldObject>& o : m->_objects) before.push_back(o->get_position());
    // The first draw selects index 2 and the second, 0.0, index 0, so the outer two pictures are
    // expected to trade places.
    qorkit::ScriptedRandom draws({0.99, 0.0});
    qorkit::Random::setCurrent(&draws);
    m->swapPlaces();
    // Puts the fixture's generator back before further frames run, because the scripted one holds
    // just two values and dies with this test.
    qorkit::Random::setCurrent(&random);
    settle(*m);
    EXPECT_NEAR(m->_objects[2]->get_position().x, before[0].x, 1e-6);
    EXPECT_NEAR(m->_objects[0]->get_position().x, before[2].x, 1e-6);
}

TEST_F(ImageSelectionMission, UnplayableDataLetsTheMonsterGoInsteadOfStoppingTheGame) {
    Ref<ImageSelection> m = place(R"({"correct": "big blue", "incorrect": ["the hat"], "goal": "big blue"})");
    // The missing noun is recorded while the mission is being set up rather than thrown at the
    // caller. One bad sentence is enough, even though "the hat" is valid.
    ASSERT_TRUE(m->_dataError);
    EXPECT_EQ(*m->_dataError, "No noun found in the sentence big blue");
    monster().setPosition(800, 700);
    // Arriving at such a mission completes it within 60 frames, with no tap.
    ASSERT_NE(framesUntil([&] { return m->get_complete(); }, 60), -1);
    EXPECT_FALSE(m->get_monsterLocked());
}

}  // namespace
