// A minigame launched over another world the way a chapter launches one: the launching world stays
// below it on the world stack, and the chapter goes back to it when the minigame is complete.
#pragma once

#include "GamesFixture.h"

namespace games_test {

class ReturningChapter : public EventChapter {
public:
    void transitionToNextWorld() override {
        if (game) game->returnToPreviousWorld();
    }
};

class LaunchedGame : public AdventureWorld {
protected:
    void SetUp() override {
        AdventureWorld::SetUp();
        returning = make<ReturningChapter>();
        returning->game = core.get();
        chapter = returning;
        core->_chapter = chapter;
    }
    void TearDown() override {
        returning->game = nullptr;
        // A minigame that went back to the launching world was disposed by the game core.
        if (adventure && core->world != adventure) adventure.reset();
        AdventureWorld::TearDown();
    }
    // The minigame over the fixture's world, which stays below it.
    template <class W>
    Ref<W> launch(const Ref<kqcore::games::AdventureProperties>& properties = nullptr) {
        Ref<W> made = make<W>(save, goals, properties);
        adventure = made;
        core->segueToWorld(adventure);
        stepper->frame();
        return made;
    }
    Ref<ReturningChapter> returning;
};

}  // namespace games_test
