// One step of play in a second-edition world: a cut-scene or mission (typed goals), a new letter
// sound or a set of words with the minigames their tubes lead to, or a tricky word. Read from the
// "goals" list of a world record; the world that owns it is kept beside it.
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::minigame {
class GameInstanceProperties;
}  // namespace kqcore::minigame
namespace kqcore::phonics {
class GPCData;
class WordData;
}  // namespace kqcore::phonics

namespace kq2::world {

class WorldData;

class Goal : public kqcore::data::BaseData {
public:
    static constexpr const char* kClassName = "kq2.world.Goal";
    using Words = std::vector<qorkit::Ref<kqcore::phonics::WordData>>;
    using Games = std::vector<qorkit::Ref<kqcore::minigame::GameInstanceProperties>>;

    std::string type;
    qorkit::Ref<kqcore::phonics::GPCData> gpc;
    std::optional<Words> words;
    qorkit::Ref<kqcore::phonics::WordData> tricky;
    std::optional<Games> games;
    // The owning world; weak, as the world holds its goals.
    qorkit::Weak<WorldData> world;

    Goal();
    ~Goal() override;
    using BaseData::init;
    void init(const qorkit::Dynamic& data, WorldData* owner);
    void unarchive(const qorkit::Dynamic& data) override;

    WorldData* get_world() const { return world.get(); }
    bool hasGames() const { return games.has_value(); }
};

}  // namespace kq2::world
