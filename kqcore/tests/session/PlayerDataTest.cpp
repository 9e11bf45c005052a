#include "GameRecordsFixture.h"

#include "kqcore/session/PlayerData.h"
#include "kqcore/session/Save.h"

using kqcore::session::PlayerData;
using kqcore::session::Save;
using qorkit::Dynamic;
using qorkit::Ref;

class PlayerDataTest : public GameRecordsTest {
protected:
    static Ref<PlayerData> read(const char* json) { return qorkit::make<PlayerData>(Dynamic::parseJson(json)); }
    static std::vector<std::string> gameIds(const PlayerData& p) {
        std::vector<std::string> ids;
        for (const Ref<Save>& s : p.saves) ids.push_back(s->gameId.value_or("-"));
        return ids;
    }
};

TEST_F(PlayerDataTest, ReadsPlainAndWrappedForms) {
    struct Case {
        const char* json;
        std::vector<std::string> saves;
    } cases[] = {
        {R"({"name":"Ann","saves":[{"game_id":"kq1"},{"save":{"game_id":"kq2"}}]})", {"kq1", "kq2"}},
        {R"({"player":{"name":"Ann","saves":[{"game_id":"kq3"}]}})", {"kq3"}},
        {R"({"name":"Ann","save":{"game_id":"kq2"}})", {"kq2"}},
        {R"({"name":"Ann","save":{"game_id":"kq2"},"saves":[{"game_id":"kq1"}]})", {"kq1"}},
        {R"({"name":"Ann","save":null})", {}},
    };
    for (const Case& c : cases) {
        Ref<PlayerData> p = read(c.json);
        EXPECT_EQ(p->name, "Ann") << c.json;
        EXPECT_EQ(p->id, "Ann") << c.json;
        EXPECT_EQ(gameIds(*p), c.saves) << c.json;
        for (const Ref<Save>& s : p->saves) EXPECT_EQ(s->player.get(), p.get());
    }
    EXPECT_EQ(read(R"({"name":"Ann"})")->toString(), "{ PlayerData:Ann }");
}

TEST_F(PlayerDataTest, GuidIsKeptOrMadeNew) {
    EXPECT_EQ(read(R"({"guid":"g-1"})")->guid, "g-1");
    Ref<PlayerData> a = read("{}"), b = read("{}"), c = qorkit::make<PlayerData>();
    ASSERT_TRUE(a->guid && b->guid && c->guid);
    EXPECT_EQ(a->guid->size(), 36u);
    EXPECT_NE(*a->guid, *b->guid);
    EXPECT_EQ(c->guid->size(), 36u);
}

TEST_F(PlayerDataTest, ChangeTimeReadsSecondsAndServiceDates) {
    EXPECT_EQ(read(R"({"current_game_id_changed_at":1500000000})")->currentGameIdChangedAt, 1500000000);
    EXPECT_EQ(read(R"({"current_game_id_changed_at":"2017-07-14T02:40:00.000Z"})")->currentGameIdChangedAt, 1500000000);
    EXPECT_EQ(read(R"({"current_game_id":"kq2"})")->currentGameIdChangedAt, 0);
    clock.wall = 1700000000.75;
    Ref<PlayerData> p = qorkit::make<PlayerData>();
    p->set_currentGameId(std::string("kq2"));
    EXPECT_EQ(p->currentGameIdChangedAt, 1700000000);
    EXPECT_EQ(p->currentGameId, "kq2");
}

TEST_F(PlayerDataTest, SavesAreFoundOrMadeOncePerEdition) {
    Ref<PlayerData> p = qorkit::make<PlayerData>();
    EXPECT_FALSE(p->getSaveForGameId(std::nullopt));
    EXPECT_FALSE(p->getSaveForGameId(std::string("kq2"), false));
    EXPECT_TRUE(p->saves.empty());
    Ref<Save> made = p->getSaveForGameId(std::string("kq2"));
    EXPECT_EQ(p->getSaveForGameId(std::string("kq2")), made);
    EXPECT_EQ(p->saves.size(), 1u);
    p->currentGameId = "kq2";
    EXPECT_EQ(p->get_currentSave(), made);
    // Reading another record appends its saves.
    p->unarchive(Dynamic::parseJson(R"({"saves":[{"game_id":"kq1"}]})"));
    EXPECT_EQ(gameIds(*p), (std::vector<std::string>{"kq2", "kq1"}));
}

TEST_F(PlayerDataTest, ArchiveReadsBackFieldForField) {
    Ref<PlayerData> p = read(
        R"({"name":"Ann","guid":"g-1","current_game_id":"kq3","current_game_id_changed_at":1600000000,"linked":true,)"
        R"("saves":[{"game_id":"kq3","completion_count":1,"app_play_count":2}]})");
    Dynamic json = p->archive();
    EXPECT_EQ(json.keys(), (std::vector<std::string>{"name", "current_game_id", "current_game_id_changed_at", "guid",
                                                      "saves", "linked"}));
    Ref<PlayerData> back = qorkit::make<PlayerData>(json);
    EXPECT_EQ(back->archive(), json);
    EXPECT_TRUE(back->linked);
    EXPECT_EQ(back->saves[0]->completionCount, 1);
}
