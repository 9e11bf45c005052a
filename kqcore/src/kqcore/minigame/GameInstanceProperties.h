// One playable minigame instance as level data, the activity game or practice mode describe it:
// which game ("game", else "id"), its property record, where to return, which words, and overrides
// of the learning goals.
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>
#include <vector>

namespace qorkit::geom {
class QORVector2D;
}
namespace kqcore::phonics {
class GPCData;
class WordData;
}  // namespace kqcore::phonics

namespace kqcore::minigame {

class AdventureProperties;
class GameData;

class GameInstanceProperties : public data::BaseData {
public:
    GameInstanceProperties();
    ~GameInstanceProperties() override;

    void unarchive(const qorkit::Dynamic& data) override;
    void link(data::DataLibrary& library) override;
    std::string toString() const override;

    // An instance of the named game, or null when no registered record has that name.
    static qorkit::Ref<GameInstanceProperties> fromString(const std::string& name);

    qorkit::Ref<GameData> game;
    qorkit::Ref<AdventureProperties> properties;
    qorkit::Ref<qorkit::geom::QORVector2D> returnLocation;
    bool starCounterVisible = true;
    bool onlyUseTargetAsGoal = false;
    qorkit::Ref<phonics::WordData> tricky;
    std::optional<std::vector<qorkit::Ref<phonics::WordData>>> words;
    int difficulty = -1;
    std::optional<std::vector<qorkit::Ref<phonics::GPCData>>> targetGPCs;
};

}  // namespace kqcore::minigame
