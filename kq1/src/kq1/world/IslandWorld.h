// The explorable world of one island, built from its map: the king, the tube entrances into the
// island's minigames and the monster. The chapter makes one each time the monster arrives, comes back
// from a minigame or resumes a save, and calls one scene entry point; the scene (an island story
// script) reports the chosen prize and the tube entered through the two callbacks. The world adds the
// words and the tricky word of the current letter sound to the minigame a tube starts.
#pragma once

#include "kqcore/world/map/MapWorld.h"
#include "qorkit/runtime/Func.h"

#include <optional>
#include <vector>

namespace kqcore::data {
class BaseData;
}
namespace kqcore::minigame {
class GameInstanceProperties;
}  // namespace kqcore::minigame
namespace kqcore::phonics {
class GPCData;
class WordData;
}  // namespace kqcore::phonics
namespace kqcore::world {
class TubeEntrance;
}

namespace kq1::world {

class IslandData;
class King;

class IslandWorld : public kqcore::world::map::MapWorld {
public:
    static constexpr const char* kClassName = "kq1.world.IslandWorld";
    static constexpr const char* MUSIC = "kqworld/assets/world/island-music.mp3";
    static constexpr const char* IMAGES = "kq1/assets/images/";

    using GPC = qorkit::Ref<kqcore::phonics::GPCData>;
    using Prize = qorkit::Ref<kqcore::data::BaseData>;
    using Prizes = std::vector<Prize>;
    using Entrances = std::vector<qorkit::Ref<kqcore::world::TubeEntrance>>;

    qorkit::Func<void(const Prize&)> onChoosePrize;
    qorkit::Func<void(const qorkit::Ref<kqcore::minigame::GameInstanceProperties>&)> onEnterTube;
    qorkit::Ref<kqcore::phonics::WordData> _trickyWord;
    qorkit::Ref<King> _king;
    Entrances _tubeEntrances;
    std::vector<GPC> _gpcs;
    std::vector<std::optional<std::vector<qorkit::Ref<kqcore::phonics::WordData>>>> _words;
    std::vector<qorkit::Ref<qorkit::QORObject>> _clouds;

    IslandWorld();
    ~IslandWorld() override;
    using MapWorld::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save, const qorkit::Ref<IslandData>& island);

    void addWorldObject(kqcore::world::WorldObject* object) override;
    void ready() override;
    void update(double dt) override;
    void dispose() override;

    void enteredTube(const qorkit::Ref<kqcore::minigame::GameInstanceProperties>& properties);
    // The cheapest monster parts with a price that the child does not own yet, at most `count`.
    Prizes getPrizeChoices(std::size_t count = 3) const;
    // What the scene after a completed letter sound offers: the crown after "z"; otherwise parts (three
    // before an island's last letter sound, else two and a food).
    Prizes getPrizeChoicesAfter(const GPC& completed) const;
    // The ship part an island's last letter sound repairs (that island's index); 0 for any other.
    static int shipPartFor(const GPC& gpc);
    void playIslandStart();
    void playCompleteGPC(const GPC& gpc, const Prize& prize, bool awardBonus);
    void playFailedGPC();
    void playReturnAfterAbsense();
    void setTubesAccessible(bool accessible);
    // The island's GPC after the save's current one; null after the last or off the island.
    GPC specialTubeEntranceCheckForMeadowIsland() const;
    void updateClouds(double dt);

private:
    int _currentGPCIndex() const;
    // The scenes need the king; an island map without one plays none (logged).
    bool _canPlay(const char* scene) const;
};

}  // namespace kq1::world
