/*
 * Checks what a minigame world takes from its goals and what it reports to the chapter. The goals
 * supply the GPC sets and decide which parts of the HUD are built, so tests change them before a
 * world is made. Reports reach the chapter as a start followed by one ending, completed or
 * cancelled, and a tricky word holds the completion back until its hunt is over. Goals and chapter
 * outlive a single world, so a test that runs several must reset them in between.
 */
#include "GamesFixture.h"

#include "kqcore/ui/TrickyHunt.h"
#include "qorkit/QORGroup.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/PropertyTable.h"
#include "qorkit/runtime/DynamicArgs.h"

using namespace games_test;

TEST_F(AdventureWorld, GoalsBecomeTheWorldsSetsAndHud) {
    goals->starCounterVisible = false;
    goals->canExit = false;
    start();
    EXPECT_EQ(adventure->_targetGPCs, (std::vector<GPC>{gpcs[0]}));
    EXPECT_EQ(adventure->_otherGPCsPriority, (std::vector<GPC>{gpcs[1], gpcs[2]}));
    // The combined set keeps its order: the targets first, then the others by priority.
    EXPECT_EQ(adventure->_combinedGPCs, (std::vector<GPC>{gpcs[0], gpcs[1], gpcs[2]}));
    EXPECT_FALSE(adventure->ui->_starCounter);
    EXPECT_FALSE(adventure->ui->backButton);
    EXPECT_TRUE(adventure->ui->_progressBar);
    goals->starCounterVisible = goals->canExit = true;
    // The flags are read while the world is built, so turning them on needs a second world; the
    // one already started keeps its bare HUD.
    auto full = make<AdventureWorldBase>(save, goals, nullptr);
    EXPECT_TRUE(full->ui->_starCounter);
    EXPECT_TRUE(full->ui->backButton);
    full->dispose();
}

TEST_F(AdventureWorld, PayloadListsTheTokens) {
    std::vector<GPC> two{gpcs[0], gpcs[1]};
    EXPECT_EQ(AdventureWorldBase::getMinigameEvent(&two).toJson(), R"({"gpcs":["s","a"]})");
    // A null list still gives the "gpcs" key with an empty array, so a reader of the payload need
    // not handle a missing key.
    EXPECT_EQ(AdventureWorldBase::getMinigameEvent(nullptr).toJson(), R"({"gpcs":[]})");
}

TEST_F(AdventureWorld, RegisteredForTheGameCore) {
    const qorkit::ClassRegistry& classes = qorkit::ClassRegistry::instance();
    EXPECT_TRUE(classes.isInstanceOf(AdventureWorldBase::kClassName, "qorkit.QORWorld"));
    // The arguments are passed untyped, so their order must match the constructor: save, goals,
    // properties.
    auto made = classes.createAs<AdventureWorldBase>(AdventureWorldBase::kClassName, "qorkit.QORWorld",
                                                     qorkit::dynamicArgs(save, goals, Dynamic()));
    // The property is set by name with the number 1, which has to arrive as true in a boolean
    // field.
    classes.propertyTable(AdventureWorldBase::kClassName)->set(*made, "complete", 1);
    EXPECT_TRUE(made->complete);
    EXPECT_EQ(made->_gameId, "game_space");
    made->dispose();
}

TEST_F(AdventureWorld, EachEventIsReportedOnce) {
    struct Case {
        const char* name;
        bool tricky;
        bool back;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"completed", false, false, {"minigame_started:game_space:s", "minigame_completed:game_space:s"}},
        {"completed after the hunt", true, false, {"minigame_started:game_space:s", "minigame_completed:game_space:s"}},
        {"cancelled", false, true, {"minigame_started:game_space:s", "minigame_cancelled:game_space:s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chapter->events.clear();
        // The flag and the event list would still hold the previous case's ending and make this
        // one pass without reporting anything.
        chapter->_currentWorldComplete = false;
        goals->tricky = nullptr;
        if (c.tricky) {
            goals->tricky = make<kqcore::phonics::WordData>(Dynamic::object({{"word", "the"}}));
            goals->tricky->demoSentences = std::vector<Ref<kqcore::phonics::SentenceData>>{
                make<kqcore::phonics::SentenceData>(Dynamic("I see the cat."))};
        }
        start();
        if (c.back) {
            adventure->exitActivated();
        } else {
            adventure->completed();
            if (c.tricky) {
                // The hunt is on: nothing is reported and the world stays until it ends.
                EXPECT_EQ(chapter->events.size(), 1u);
                EXPECT_FALSE(chapter->_currentWorldComplete);
                EXPECT_FALSE(adventure->trickyWord);
                Ref<kqcore::ui::TrickyHunt> hunt;
                adventure->objects->each([&](qorkit::QORObject* child) {
                    if (auto* h = dynamic_cast<kqcore::ui::TrickyHunt*>(child)) hunt = h;
                });
                ASSERT_TRUE(hunt);
                // Ending the hunt by hand lets the held completion through: the list grows from
                // the start event alone to two entries, the same as without a tricky word.
                hunt->onComplete();
            }
            EXPECT_TRUE(adventure->complete);
        }
        EXPECT_TRUE(chapter->_currentWorldComplete);
        EXPECT_EQ(chapter->events, c.expected);
        adventure->_kqGame = nullptr;
        adventure->dispose();
        adventure.reset();
    }
}
