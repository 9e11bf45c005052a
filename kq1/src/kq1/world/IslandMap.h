// The overview map of the eight islands, shown between them for one short sequence: the
// spaceship's crash onto the first island, the monster's walk from one island's king to the next,
// or the repaired ship leaving after the last island. Each sequence calls back when it is over.
#pragma once

#include "kqcore/world/GameWorldBase.h"

#include <functional>
#include <vector>

namespace kqcore::world {
class CameraController;
}

namespace kq1::world {

class IslandMap : public kqcore::world::GameWorldBase {
public:
    static constexpr const char* kClassName = "kq1.world.IslandMap";
    static constexpr const char* IMAGES = "kq1/assets/images/island-map/";
    static constexpr const char* MEADOW_AUDIO = "kq1/assets/audio/islands/meadow/";
    using Callback = std::function<void()>;

    int _islandIndex = 0;
    std::vector<qorkit::Ref<qorkit::QORObject>> _kings;
    qorkit::Ref<qorkit::QORObject> _monster;
    qorkit::Ref<qorkit::QORObject> _ship;
    qorkit::Ref<kqcore::world::CameraController> _cameraController;
    bool _runningEndSequence = false;

    IslandMap();
    ~IslandMap() override;
    using GameWorldBase::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save) override;

    void update(double dt) override;
    void playIslandCrash(Callback onComplete);
    // Island indices outside the map are taken as its first or last island.
    void playIslandChange(int from, int to, Callback onComplete);
    void playEndSequence(Callback onComplete);
};

}  // namespace kq1::world
