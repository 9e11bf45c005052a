// The island world on the bundle's maps: its king and tubes, what a tube's minigame practises, the
// prizes offered, and islands whose map lacks what the scenes need.
#include "ChapterFixture.h"

#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/TubeEntrance.h"
#include "kq1/world/PrizeSelector.h"
#include "kqcore/world/CameraController.h"
#include "kqtest/GoldenImage.h"
#include "qorkit/display/QORVisual.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace kq1_test {
namespace {

using kqcore::minigame::GameInstanceProperties;

class Island : public ChapterFixture {
protected:
    // What the chapter would start when the monster goes into the island's first tube.
    Ref<GameInstanceProperties> enterFirstTube(IslandWorld& w) {
        // Stays null if the tube starts nothing, which the tests check before they read the
        // properties.
        Ref<GameInstanceProperties> started;
        // Setting this callback catches the properties here instead of letting the chapter open
        // the minigame. They are read as soon as enteredTube() returns, so the call has to come
        // within it.
        w.onEnterTube = [&started](const Ref<GameInstanceProperties>& p) { started = p; };
        w.enteredTube(w._tubeEntrances.front()->destination);
        return started;
    }
    // A missing list and an empty one both come out empty here. A test that must tell them apart
    // has to look at the words field itself.
    static std::vector<std::string> words(const GameInstanceProperties& p) {
        std::vector<std::string> out;
        if (p.words)
            for (const auto& w : *p.words) out.push_back(w->word);
        return out;
    }
};

TEST_F(Island, TheFirstLessonOffersOnlyTheFirstTube) {
    for (const char* token : {"s", "a"}) {
        IslandWorld& meadow = resumeAt(token);
        ASSERT_EQ(meadow._tubeEntrances.size(), 4u) << token;
        for (std::size_t i = 0; i < 4; ++i) {
            // For "s" this is true for tube 0 and false for tubes 1 to 3; for "a" it is true for
            // all four.
            const bool offered = std::string(token) == "a" || i == 0;
            // Both flags have to agree: a tube not on offer neither opens by itself nor can be
            // activated.
            EXPECT_EQ(meadow._tubeEntrances[i]->get_autoActivate(), offered) << token << " tube " << i;
            EXPECT_EQ(meadow._tubeEntrances[i]->get_activatable(), offered) << token << " tube " << i;
        }
        EXPECT_TRUE(meadow._king);
    }
}

TEST_F(Island, TheKingShowsTheLettersAlreadyLearntOnHisIsland) {
    // The jungle teaches "i", "n", "m" and "d" in that order. At "i" nothing has been learnt there
    // yet, so all four views are empty; at "m" the first two hold "i" and "n".
    const std::pair<const char*, std::vector<std::string>> cases[] = {{"i", {"", "", "", ""}}, {"m", {"i", "n", "", ""}}};
    for (const auto& [token, letters] : cases) {
        IslandWorld& jungle = resumeAt(token);
        ASSERT_TRUE(jungle._king);
        std::vector<std::string> shown;
        for (const auto& view : jungle._king->gpcViews) shown.push_back(view->get_text().value_or(""));
        EXPECT_EQ(shown, letters) << token;
        EXPECT_EQ(jungle._king->islandName, "jungle");
    }
}

TEST_F(Island, ATubePractisesTheWordsAndTheTrickyWordOfTheCurrentLetterSound) {
    Ref<GameInstanceProperties> m = enterFirstTube(resumeAt("m"));
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->tricky);
    EXPECT_EQ(m->tricky->word, "is");
    // "n" is taught on the same island as "m" but gets no tricky word, so having one on the island
    // is not enough for a tube to practise it.
    Ref<GameInstanceProperties> n = enterFirstTube(resumeAt("n"));
    ASSERT_TRUE(n);
    EXPECT_FALSE(n->tricky);
    Ref<GameInstanceProperties> e = enterFirstTube(resumeAt("e"));
    ASSERT_TRUE(e);
    EXPECT_EQ(words(*e), (std::vector<std::string>{"set", "deck", "ten"}));
    // A letter sound that is not the island's practises no list of the island's.
    IslandWorld& sea = resumeAt("u");
    // Changed after the island has opened, so the world stays the one for "u" while the save names
    // a sound from the meadow. The tube must still start a game, just without the island's words.
    save->set_currentGPC(gpc("s"));
    Ref<GameInstanceProperties> off = enterFirstTube(sea);
    ASSERT_TRUE(off);
    // Looks at the list itself, because words() would also return an empty vector for a list that
    // is there but empty.
    EXPECT_FALSE(off->words);
    EXPECT_FALSE(off->tricky);
}

TEST_F(Island, PrizesAreTheCheapestPartsNotYetOwned) {
    IslandWorld& w = resumeAt("a");
    IslandWorld::Prizes three = w.getPrizeChoices(3);
    ASSERT_EQ(three.size(), 3u);
    // Carries the last cost through the loop. Equal costs are allowed, a falling one is not, and a
    // part that costs nothing fails the check before it.
    int previous = 0;
    for (const auto& prize : three) {
        auto part = qorkit::cast<kqcore::monster::MonsterPartData>(prize);
        ASSERT_TRUE(part);
        EXPECT_GT(part->cost, 0);
        EXPECT_GE(part->cost, previous);
        previous = part->cost;
    }
    // Owning the cheapest part must take it out of the next choice. The count compares references,
    // so it looks for this same part and not for one of equal cost.
    save->addToInventory(three.front());
    IslandWorld::Prizes after = w.getPrizeChoices(3);
    EXPECT_EQ(std::count(after.begin(), after.end(), three.front()), 0);
}

TEST_F(Island, TheScenesAfterALetterSoundOfferTheirPrizesAndShipParts) {
    IslandWorld& w = resumeAt("x");
    // Searching backwards from position 0 can match just the start of the id, so "food_" further
    // in does not count. A null prize or one without an id is not food.
    auto isFood = [](const IslandWorld::Prize& p) { return p && p->id && p->id->rfind("food_", 0) == 0; };
    IslandWorld::Prizes z = w.getPrizeChoicesAfter(gpc("z"));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z.front()->id, "crown");
    // After "y" the order matters: two prizes that are not food come first and a food comes last.
    // After "u" there are three prizes and none is food.
    IslandWorld::Prizes y = w.getPrizeChoicesAfter(gpc("y"));
    ASSERT_EQ(y.size(), 3u);
    EXPECT_FALSE(isFood(y[0]) || isFood(y[1]));
    EXPECT_TRUE(isFood(y[2]));
    IslandWorld::Prizes u = w.getPrizeChoicesAfter(gpc("u"));
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(std::count_if(u.begin(), u.end(), isFood), 0);
    // Parts are counted from 0 in island order: "ff" on the fifth island gives 4 and "zz" on the
    // eighth gives 7. "a" gives 0 although it is not its island's last sound.
    EXPECT_EQ(IslandWorld::shipPartFor(gpc("ff")), 4);
    EXPECT_EQ(IslandWorld::shipPartFor(gpc("zz")), 7);
    EXPECT_EQ(IslandWorld::shipPartFor(gpc("a")), 0);
}

TEST_F(Island, AnIslandWithoutItsMapOrKingPlaysNoSceneAndKeepsRunning) {
    open();
    auto nowhere = qorkit::make<kq1::world::IslandData>("kq1_nowhere", "map_kq1_nowhere",
                                                        std::vector<kq1::world::IslandData::GPCGroup>{{"s"}});
    // A missing map is logged but still yields a world, so the calls below run on an island
    // without a king.
    IslandWorld* w = chapter->transitionToIsland(nowhere);
    ASSERT_TRUE(w);
    EXPECT_TRUE(logged("No map for kq1_nowhere"));
    w->playIslandStart();
    w->playFailedGPC();
    EXPECT_TRUE(logged("No king on this island"));
    // Lets frames pass after the refused scenes, so that the world's updates also run without map
    // or king.
    run(0.5);
    EXPECT_EQ(core->world.get(), w);
}

}  // namespace
}  // namespace kq1_test

namespace kq1_test {
namespace {

// The jungle after a return, as the camera on the monster shows it: the king beside the monster
// with his first two letters, and the island's tubes.
TEST_F(Island, TheJungleWithItsKingMatchesItsPicture) {
    IslandWorld& jungle = resumeAt("m");
    ASSERT_GT(framesUntil([&] { return !jungle._currentCutscene; }, 30), 0);
    // Runs on for a moment after the scene so that the picture is not taken on its very last
    // frame.
    run(1);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "island_king.png"));
}

TEST_F(Island, TheMoonWithItsKingMatchesItsPicture) {
    // "x" is the first letter sound of the moon, so the king has no earlier letters of this island
    // to show.
    IslandWorld& moon = resumeAt("x");
    ASSERT_GT(framesUntil([&] { return !moon._currentCutscene; }, 30), 0);
    run(1);
    EXPECT_TRUE(kqtest::matchesGolden(*stepper->host().captureFrame(),
                                      std::filesystem::path(KQ_TEST_DIR) / "golden" / "island_moon.png"));
}

}  // namespace
}  // namespace kq1_test

namespace kq1_test {
namespace {

// Returns null until a scene has added the selector, so it can be polled frame by frame. The world
// keeps ownership of what is returned.
kq1::world::PrizeSelector* selectorIn(const IslandWorld& w) {
    for (const Ref<qorkit::QORObject>& o : *w.objects)
        if (auto* selector = dynamic_cast<kq1::world::PrizeSelector*>(o.get())) return selector;
    return nullptr;
}

// The island's welcome offers prizes; the one the child picks is the save's goal.
TEST_F(Island, ThePrizeChosenInTheWelcomeIsRecorded) {
    open();
    IslandWorld* jungle = chapter->transitionToIsland(chapter->islands()[1]);
    ASSERT_TRUE(jungle);
    stepper->frame();
    jungle->playIslandStart();
    ASSERT_GT(framesUntil([&] { return selectorIn(*jungle) != nullptr; }, 40), 0);
    kq1::world::PrizeSelector& selector = *selectorIn(*jungle);
    ASSERT_FALSE(selector._prizes.empty());
    // Keeps its own reference, so the prize can still be read after the selector has been
    // dismissed.
    const Ref<kqcore::data::BaseData> chosen = selector._prizes.front();
    // Hands over the choice directly instead of pressing a button. The save must then hold the
    // prize's id as its goal, and the event must be counted once.
    selector.dismiss(chosen);
    EXPECT_EQ(save->currentGoal, chosen->id);
    EXPECT_EQ(count("prize_selected:" + *chosen->id), 1);
}

}  // namespace
}  // namespace kq1_test
