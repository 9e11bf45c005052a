// The short scene between two worlds: the tall world-map picture with the gates of the village the
// road passes and the monster walking up to them (arrival, the next world is a village) or through
// them (departure, a journey comes next), the picture scrolling a little; then it completes. The
// save's current goal, already the next world's first goal, picks the place.
#pragma once

#include "kqcore/world/GameWorldBase.h"

#include <array>
#include <string>

namespace kq2::world {

class WorldMap : public kqcore::world::GameWorldBase {
public:
    static constexpr const char* kClassName = "kq2.world.WorldMap";
    static constexpr const char* PICTURE = "kq2/assets/images/objects/world-map.png";
    static constexpr const char* GATES_PREFIX = "kq2.world.objects.gates.";

    struct Place {
        const char* keys[2];  // world keys choosing the row ("j0" and "v1" share the first)
        const char* theme;
        double x, y;          // the gates in the picture, origin at its top centre
        double top;           // added to (viewport height - picture height); ignored when pinned
        double scroll;        // how far the picture scrolls during a departure
        bool pinnedToTop;     // the picture's top at the top of the screen
    };
    static const std::array<Place, 13> PLACES;

    // The row for a goal id and whether the monster arrives (the key names a village).
    struct Choice {
        std::size_t row = 0;
        bool arrival = false;
    };
    static Choice placeForGoal(const std::optional<std::string>& goalId);

    qorkit::Ref<qorkit::QORObject> picture;
    qorkit::Ref<qorkit::QORObject> gates;
    qorkit::Ref<qorkit::QORObject> monsterFigure;

    WorldMap();
    ~WorldMap() override;
    using GameWorldBase::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save) override;
};

}  // namespace kq2::world
