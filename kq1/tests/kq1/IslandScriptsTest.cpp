// The island scenes' build-time decisions and their pieces: which tubes the first island shows, the
// narration each piece plays, and a scene asked for while another plays.
#include "ChapterFixture.h"

#include "kq1/world/IslandScripts.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/world/TubeEntrance.h"
#include "qorkit/QORScript.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/display/QORVisual.h"

#include <gtest/gtest.h>

namespace kq1_test {
namespace {

using kq1::world::IslandScripts;
using kqcore::world::TubeEntrance;

// The sounds the script plays, by path or by the sound's own name, in order.
std::vector<std::string> soundsOf(const qorkit::QORScript& script) {
    std::vector<std::string> out;
    for (int i = 0; i < script.get_length(); ++i)
        if (!script[i]->soundName.empty()) out.push_back(script[i]->soundName);
    return out;
}

// The match is on any part of the name, so callers can leave out folders and the file ending. One
// matching sound is enough, and a script without sounds gives false.
bool plays(const qorkit::QORScript& script, const std::string& part) {
    for (const std::string& s : soundsOf(script))
        if (s.find(part) != std::string::npos) return true;
    return false;
}

IslandScripts::Entrances entrances(std::size_t n) {
    IslandScripts::Entrances out;
    for (std::size_t i = 0; i < n; ++i) out.push_back(qorkit::make<TubeEntrance>());
    return out;
}

// Reads one flag for each entrance, in list order, so the result lines up with the list handed in.
// Each entrance must have an icon with a visual, as neither is checked here.
std::vector<bool> signs(const IslandScripts::Entrances& list) {
    std::vector<bool> out;
    for (const auto& e : list) out.push_back(e->icon->visual->enabled);
    return out;
}

class Scripts : public ChapterFixture {};

TEST_F(Scripts, TheFirstIslandOpensItsGamesOneLetterSoundAtATime) {
    struct Case {
        const char* token;
        std::size_t tubes;
        // Needs as many entries as there are tubes, because the whole vector is compared with what
        // signs() returns.
        std::vector<bool> shown;
        std::optional<std::string> game;
    };
    const Case cases[] = {
        {"s", 4, {false, false, false, false}, "dash"},
        {"a", 3, {true, false, false}, "build"},
        {"t", 4, {true, true, false, false}, "duck"},
        {"p", 4, {true, true, true, false}, "run"},
        {"i", 4, {true, true, true, true}, std::nullopt},
    };
    open();
    for (const Case& c : cases) {
        IslandScripts::Entrances list = entrances(c.tubes);
        // This call switches the icons and also names the game, so it has to come before signs()
        // reads them. For "t" with four tubes it answers "duck" and leaves the first two icons on.
        EXPECT_EQ(IslandScripts::manageEntranceTubeAppearance(list, gpc(c.token)), c.game) << c.token;
        EXPECT_EQ(signs(list), c.shown) << c.token;
    }
    // Without tubes there is no game to name, even for "s", which gives "dash" when it has four.
    EXPECT_EQ(IslandScripts::manageEntranceTubeAppearance({}, gpc("s")), std::nullopt);
    IslandScripts::Entrances list = entrances(2);
    EXPECT_EQ(IslandScripts::manageEntranceTubeAppearance(list, nullptr), std::nullopt);
    // Without a letter sound no game is named and both icons are on, unlike "s", where all are
    // off.
    EXPECT_EQ(signs(list), (std::vector<bool>{true, true}));
}

TEST_F(Scripts, TheWelcomeIsTheIslandsOwnOrTheCommonOne) {
    IslandWorld& jungle = resumeAt("i");
    kqcore::monster::Monster& monster = *jungle.get_monster();
    kq1::world::King& king = *jungle._king;
    EXPECT_TRUE(plays(*IslandScripts::welcomeToIsland(monster, king), "islands/jungle/narr_intro_jungleisland"));
    // The narration is chosen by the king's islandName, so renaming him on the same island is
    // enough to reach the common welcome.
    king.islandName = "elsewhere";
    EXPECT_TRUE(plays(*IslandScripts::welcomeToIsland(monster, king), "islands/narr_yourlittlemonstercametotheking"));
    // Every island but the meadow drops the monster in.
    EXPECT_TRUE(plays(*IslandScripts::welcomeToIsland(monster, king), "sfx_bounce"));
}

TEST_F(Scripts, TheHiddenToyComesAfterEveryBonusGameButTheOneForA) {
    IslandWorld& meadow = resumeAt("t");
    kqcore::monster::Monster& monster = *meadow.get_monster();
    // Varies just the letter sound and the bonus flag. The sequence is built and searched but not
    // played, so the three calls can share one island.
    auto withToy = [&](const char* token, bool bonus) {
        return plays(*IslandScripts::mainSequence(monster, *meadow._king, {}, nullptr, gpc(token), false, bonus,
                                                   meadow._tubeEntrances),
                     "narr_ohOneMoreThingMonster");
    };
    EXPECT_TRUE(withToy("t", true));
    EXPECT_FALSE(withToy("a", true));
    EXPECT_FALSE(withToy("t", false));
}

TEST_F(Scripts, ASceneAskedForWhileAnotherPlaysIsNotBuilt) {
    IslandWorld& jungle = resumeAt("n");
    ASSERT_TRUE(jungle._currentCutscene);
    // Holding a reference keeps this script alive, so the comparison below cannot be fooled by a
    // new script at the same address.
    const Ref<qorkit::QORScript> playing = jungle._currentCutscene;
    // Building a scene can already add objects to the world, as the closing lines' capsules show,
    // so an unchanged count tells that nothing was built.
    const std::size_t objects = jungle.objects->get_length();
    jungle.playIslandStart();
    EXPECT_EQ(jungle._currentCutscene, playing);
    EXPECT_EQ(jungle.objects->get_length(), objects);
    EXPECT_TRUE(logged("another one is playing"));
}

TEST_F(Scripts, TheReturnSceneEndsWithTheMonsterBackInTheChildsHands) {
    IslandWorld& jungle = resumeAt("n");
    // The drone flag is set while the return scene plays and must be cleared at its end.
    ASSERT_TRUE(jungle.get_monster()->get_drone());
    EXPECT_GT(framesUntil([&] { return !jungle._currentCutscene; }, 30), 0);
    EXPECT_FALSE(jungle.get_monster()->get_drone());
    EXPECT_EQ(jungle._king->mouth->get_currentAnimation(), "closed");
}

// The monster's book at the end of the moon shows its closing lines word by word, to be read as two
// sentences.
TEST_F(Scripts, TheClosingLinesReadAsTwoSentences) {
    IslandWorld& moon = resumeAt("zz");
    // The return scene has to end first, since a scene asked for while another plays is turned
    // down.
    ASSERT_GT(framesUntil([&] { return !moon._currentCutscene; }, 30), 0);
    // Building the script already puts the word capsules into the world, so they can be collected
    // before it plays.
    Ref<qorkit::QORScript> closing = IslandScripts::game1Complete(*moon.get_monster(), *moon._king);
    std::vector<kqcore::phonics::CapsuleView*> words;
    for (const Ref<qorkit::QORObject>& o : *moon.objects)
        if (auto* capsule = dynamic_cast<kqcore::phonics::CapsuleView*>(o.get())) words.push_back(capsule);
    ASSERT_FALSE(words.empty());
    ASSERT_TRUE(moon.playCutscene(closing));
    // The words appear one by one, so text in the last capsule means the whole line can be read.
    ASSERT_GT(framesUntil([&] { return words.back()->get_text().has_value(); }, 60), 0);
    std::string shown;
    // A capsule still without text is joined in as "?", so a gap shows up in the compared
    // sentence.
    for (const auto* word : words) shown += (shown.empty() ? "" : " ") + word->get_text().value_or("?");
    EXPECT_EQ(shown, "I can fix it. Off we go!");
}

}  // namespace
}  // namespace kq1_test
