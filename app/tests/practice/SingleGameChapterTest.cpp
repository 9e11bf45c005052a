// The single-minigame chapter: nothing starts until it has a game, properties and a save, and a
// finished run counts the completion and forgets its properties.
#include "kqapp/SingleGameChapter.h"

#include "kqcore/Content.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/session/Save.h"

#include <gtest/gtest.h>

using namespace qorkit;
using kqapp::SingleGameChapter;

TEST(SingleGameChapter, WaitsForEverythingAndForgetsTheRunWhenDone) {
    auto chapter = make<SingleGameChapter>();
    EXPECT_EQ(chapter->id, SingleGameChapter::CHAPTER_ID);
    EXPECT_EQ(chapter->name, "Practice Single Game");
    auto properties = make<kqcore::minigame::GameInstanceProperties>();
    // No game and no save yet: setting the properties only stores them.
    chapter->set_gameProperties(properties);
    EXPECT_EQ(chapter->get_gameProperties(), properties);
    chapter->save = make<kqcore::session::Save>();
    chapter->tryStart();
    chapter->transitionToNextWorld();
    EXPECT_EQ(chapter->save->completionCount, 1);
    EXPECT_FALSE(chapter->get_gameProperties());
}
