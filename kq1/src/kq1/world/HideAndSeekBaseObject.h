// A special prize: a toy in a closed box. Reached, the box opens and the toy wants to play hide and
// seek; caught, it hides with its sounds and pops up at another place of the island, twice; touched
// once more it bursts into food for the monster, vanishes in a magic flash and tells its owner.
#pragma once

#include "kq1/world/ToyState.h"
#include "kqcore/world/WorldObject.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorkit {
class QORScript;
}

namespace kq1::world {

class HideAndSeekBaseObject : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq1.world.HideAndSeekBaseObject";
    static constexpr int TOY_COUNT = 6;

    // One row of the toy table; the sounds are full paths, absent when the toy has none.
    struct ToyData {
        std::optional<std::string> audio;
        std::string path;
        std::optional<std::string> audio2;
        double audio2delay = 0;
    };

    std::string SFX_PATH = "kqcore/assets/sfx/";
    std::string NARR_PATH = "kq1/assets/audio/islands/narration/";
    std::function<void()> onComplete;
    std::vector<std::string> animations{"closed", "opening", "boxgone", "action", "disappear", "appear"};
    struct Place {
        double x, y;
    };
    std::array<Place, 4> ISLAND_POSITIONS{{{350, 450}, {500, 300}, {1100, 300}, {1250, 450}}};
    int catchCount = 0;
    ToyState toyState = ToyState::Closed;
    ToyData objectData;
    qorkit::Ref<qorkit::QORScript> hideAndAppear;
    qorkit::Ref<qorkit::QORScript> reveal;
    qorkit::Ref<qorkit::QORScript> completed;

    HideAndSeekBaseObject();
    ~HideAndSeekBaseObject() override;
    using WorldObject::init;
    void init() override { init(-1); }
    // An index of the toy table; -1 (or any index outside it) picks one at random.
    virtual void init(int toy);

    void activate(kqcore::monster::Monster* monster) override;

private:
    void _buildReveal();
    void _buildHideAndAppear();
    void _buildCompleted();
    void _burstIntoFood();
};

}  // namespace kq1::world
