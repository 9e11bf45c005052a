// The player list screen's two forms: the entries of the grid (which save gives the monster, which
// player carries the class-code badge) and the name panel of a large class, whose hidden guid is
// kept only while the name shown is the one picked from the suggestions.
#include "ScreenFixture.h"

#include "kqcore/monster/MonsterData.h"
#include "kqui/RectButton.h"
#include "kqui/TextField.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORUIKeyEvent.h"
#include "vuz/ScreenPlayerList.h"

#include <gtest/gtest.h>

using namespace qorkit;
using vuz::ScreenPlayerList;

namespace {

// Holds the two fields the choice depends on: the edition and when it was last played.
Dynamic save(const char* gameId, const char* playedAt) {
    return Dynamic::object({{"game_id", gameId}, {"last_played_at", playedAt}});
}

// Ann has played all three editions, the third most recently; Bo belongs to a school and has no save.
Dynamic family() {
    Dynamic ann = Dynamic::object({{"name", "Ann"},
                                   {"guid", "a"},
                                   {"saves", Dynamic::array({save("kq1", "2024-01-01T00:00:00.000Z"),
                                                             save("kq2", "2024-03-01T00:00:00.000Z"),
                                                             save("kq3", "2025-01-01T00:00:00.000Z")})}});
    // The guardian "school" differs from the user's guid "u1", which earns Bo the badge; Ann names
    // no guardian and counts as the user's own.
    Dynamic bo = Dynamic::object({{"name", "Bo"}, {"guid", "b"}, {"main_guardian_guid", "school"}});
    return Dynamic::object({{"guid", "u1"}, {"players", Dynamic::array({ann, bo})}});
}

class PlayerListScreen : public screentest::ScreenFixture {};

TEST_F(PlayerListScreen, EntriesTakeTheNewestSaveOfTheListedEditionsAndBadgeOtherGuardiansPlayers) {
    struct Case {
        std::vector<const char*> gameIds;
        const char* monsterFrom;  // the save Ann's monster comes from
    };
    // Ann's newest save is kq3, yet with kq1 and kq2 listed the answer is kq2, March over January
    // 2024: an edition outside the list does not count, however recent its save.
    for (const Case& c : {Case{{"kq1"}, "kq1"}, Case{{"kq1", "kq2"}, "kq2"}, Case{{"kq2", "kq3"}, "kq3"}}) {
        std::vector<std::string> given;
        // Makes a plain monster and notes which save it was handed; `given` is new for each case,
        // so one entry means one call.
        Dynamic monsterFor([&given](const Dynamic::Array& args) {
            given.push_back(args.at(0).get("game_id").asString());
            return Dynamic(make<kqcore::monster::MonsterData>());
        });
        Dynamic ids = Dynamic::array();
        for (const char* id : c.gameIds) ids.push(id);
        Dynamic user = family();
        std::vector<Dynamic> entries = ScreenPlayerList::getPlayerListMonsters(user, user.get("players"), ids, monsterFor);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(given, std::vector<std::string>{c.monsterFrom}) << "Bo has no save to ask about";
        EXPECT_EQ(entries[0].get("name").asString(), "Ann");
        EXPECT_TRUE(entries[0].get("badge").isNullOrUndefined());
        EXPECT_FALSE(entries[1].get("badge").isNullOrUndefined()) << "another guardian's player";
        // A player without a save still gets a monster to draw, made without asking monsterFor.
        EXPECT_TRUE(entries[1].get("monsters").get(size_t(0)).asRef<kqcore::monster::MonsterData>()) << "the default";
        EXPECT_EQ(entries[1].get("guid").asString(), "b");
    }
}

TEST_F(PlayerListScreen, ALargeClassTypesItsNameAndAPickedSuggestionCarriesTheGuidUntilTyping) {
    Dynamic user = family();
    // Two family members and these seven make nine. They are pushed into the array inside `user`,
    // so the panel built from it sees them.
    for (int i = 0; i < 7; ++i)
        user.get("players").push(Dynamic::object({{"name", "P" + std::to_string(i)}, {"guid", "g" + std::to_string(i)}}));
    Ref<kqui::Panel> panel = ScreenPlayerList::_new(style, recorder(), user, Dynamic(), Dynamic());
    world->add(panel.get());
    auto* name = dynamic_cast<kqui::TextField*>(panel->getChildByName(ScreenPlayerList::TXT_ID_PLAYER_NAME, true));
    auto* guid = dynamic_cast<kqui::TextField*>(panel->getChildByName(ScreenPlayerList::TXT_ID_PLAYER_GUID, true));
    ASSERT_TRUE(name && guid) << "nine players give the name panel";
    bool titled = false;
    for (QORObject* o : panel->getChildrenByName("", true))
        if (auto* t = dynamic_cast<text::QORText*>(o)) titled = titled || t->get_text() == std::optional<std::string>("Start playing");
    EXPECT_TRUE(titled) << "no title given and no group";
    auto* play = dynamic_cast<kqui::RectButton*>(panel->getChildByIndex(ScreenPlayerList::BTN_ID_ENTER_NAME_OK, true));
    ASSERT_TRUE(play);
    EXPECT_EQ(play->label->text, "Play");
    EXPECT_EQ(name->nextButton.get(), play);

    // One suggestion per player in the order of the list, so index 0 is Ann and index 1 is Bo.
    Dynamic suggestions = name->suggestionValues;
    ASSERT_EQ(suggestions.size(), 9u);
    EXPECT_EQ(suggestions.get(size_t(0)).get("text").asString(), "Ann");
    EXPECT_TRUE(suggestions.get(size_t(0)).get("icon").isNullOrUndefined());
    EXPECT_FALSE(suggestions.get(size_t(1)).get("icon").isNullOrUndefined()) << "Bo's class-code icon";

    // The argument is an index into the suggestions. A pick fills the visible name and the hidden
    // guid together.
    name->onSuggestionActivated(1);
    EXPECT_EQ(name->get_text(), "Bo");
    EXPECT_EQ(guid->get_text(), "b");
    // Valid indexes run from 0 to 8, so 9 is the first one past the end.
    name->onSuggestionActivated(9);  // past the list: nothing changes
    EXPECT_EQ(guid->get_text(), "b");
    auto key = make<ui::QORUIKeyEvent>();
    // The event goes straight to the listener and the test changes no text itself: the key press
    // alone has to clear the guid, or Bo's guid could go along with an edited name.
    name->get_listener().onKeyDown.emit(key.get());
    EXPECT_EQ(guid->get_text().value_or(""), "") << "a typed name is looked up by itself";
}

}  // namespace
