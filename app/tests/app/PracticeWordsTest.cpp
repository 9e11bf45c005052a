// Practice's word games on one letter-sound, with the bundle's words: the learning goals practice
// makes for each letter-sound on offer give every word game as many words as it asks for, each
// holding that letter-sound, and not one word over and over.
#include "AppFixture.h"

#include "kqcore/minigame/AdventureLearningGoals.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/minigame/GameInstanceProperties.h"

#include <map>
#include <set>

using namespace kqapp_test;
using kqapp::App;

namespace {

// What each word game asks the shared word choice for: so many words of two to four GPCs.
const std::map<std::string, int> kWordsAsked = {
    {"game_climb", 3},     {"game_space", 4},         {"game_balloon", 4},
    {"game_superjump", 3}, {"game_villagerchase", 3}, {"game_harpoon", 3},
};
constexpr int kFewestGPCs = 2, kMostGPCs = 4, kPriorityGPCs = 5;
// The splitter always takes "qu" where it can, so no real word splits into "q" alone.
const std::set<std::string> kSoundsWithoutWords = {"q"};
// Fewer words than this and a game plays the same word again and again.
constexpr std::size_t kDifferentWords = 3;

}  // namespace

TEST_F(AppTest, EveryPracticeLetterSoundGivesEachWordGameWordsHoldingIt) {
    startApp();
    for (int i = 0; i < 30 && kqcore::Phonics::gpcs().empty(); ++i) stepper->frame();
    ASSERT_GE(kqcore::Phonics::gpcs().size(), 98u);
    const App::GameList games = App::WORD_GAMES();
    ASSERT_EQ(games.size(), kWordsAsked.size());
    auto save = qorkit::make<kqcore::session::Save>();
    for (const auto& game : games) {
        const auto asked = kWordsAsked.find(game->id.value_or(""));
        ASSERT_NE(asked, kWordsAsked.end()) << game->id.value_or("") << " asks for words not listed here";
        for (const auto& sound : kqcore::Phonics::gpcs()) {
            if (kSoundsWithoutWords.count(sound->token)) continue;
            SCOPED_TRACE(game->id.value_or("") + " on " + sound->token);
            // As practice starts one minigame on the letter-sound chosen.
            auto properties = qorkit::make<kqcore::minigame::GameInstanceProperties>();
            properties->game = game;
            properties->targetGPCs = std::vector<kqcore::Phonics::GPC>{sound};
            const auto goals = app->learningGoalsFor(*properties, *save, true);
            ASSERT_TRUE(goals->targetGPCs && goals->otherGPCsPriority);
            const auto words = kqcore::Phonics::getPriorityWordsForGPCs(
                *goals->targetGPCs, &*goals->otherGPCsPriority, kPriorityGPCs, asked->second, kFewestGPCs, kMostGPCs);
            EXPECT_EQ(words.size(), static_cast<std::size_t>(asked->second));
            std::set<std::string> different;
            for (const auto& word : words) {
                EXPECT_TRUE(word->hasGPC(sound.get())) << word->word;
                different.insert(word->word);
            }
            EXPECT_GE(different.size(), std::min(kDifferentWords, words.size()));
        }
    }
}
