// The base of the editions' intro worlds, the opening scenes in space: black, with two star layers
// scrolling left at different speeds, planets drifting across from the right, the side view of the
// spaceship carrying the child's monster, and a camera controller the world updates itself. The
// editions add the rest of the scene and call endIntro when it is over.
#pragma once

#include "kqcore/world/GameWorldBase.h"

#include <vector>

namespace kqcore::world {

class CameraController;

class IntroWorldBase : public GameWorldBase {
public:
    static constexpr const char* kClassName = "kqcore.world.IntroWorldBase";
    static constexpr double DEFAULT_SPEED = 100.0;
    static constexpr const char* STARS = "kqgames/assets/space/stars.png";
    static constexpr double BACKGROUND_STARS_Y_OFFSET = -300;
    static constexpr const char* SHIP = "kq.world.objects.spaceshipsideonpath";
    static constexpr const char* SHIP_SIDE = "kq.world.objects.spaceshipside";
    static constexpr const char* MONSTER_CONTAINER = "kq.world.objects.monstercontainerside";

    std::vector<qorkit::Ref<qorkit::QORObject>> _starLayers;  // front layer first
    std::vector<qorkit::Ref<qorkit::QORObject>> planets;
    qorkit::Ref<CameraController> cameraController;
    bool scrollingStars = true;
    double _starWrapX = -1024;
    double _speed = DEFAULT_SPEED;
    qorkit::Ref<qorkit::QORObject> spaceshipSide;

    IntroWorldBase();
    ~IntroWorldBase() override;
    using GameWorldBase::init;
    void init(const qorkit::Ref<session::Save>& save) override;

    void update(double dt) override;

    void createStars();
    // An object without a visual of its own, covered with tiles of the graphic from its top-left corner.
    static qorkit::Ref<qorkit::QORObject> createStarsLayer(const qorkit::Ref<qorkit::RefCounted>& graphic, double width,
                                                          double height);
    // Each planet crosses the screen from the right four times, the later ones in the list more slowly.
    void createPlanets(const std::vector<qorkit::Ref<qorkit::QORObject>>& list);
    // The side-view ship with the save's monster in its cockpit (an empty cockpit without one).
    void createShip();
    void endIntro() { completed(); }
};

}  // namespace kqcore::world
