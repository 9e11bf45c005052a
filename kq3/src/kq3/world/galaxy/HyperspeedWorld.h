// The journey between two galaxies in hyperspace: the prince flies past, a weaving star trail, five
// slalom gates of two meteors with stars between, a large star diamond, then the prince comes down
// and drops meteors on the ship until it has dodged them for ten seconds in all (a hit sends him up
// again and slows the ship); an outro flies everything away and the world completes.
#pragma once

#include "kq3/world/galaxy/HyperspeedWorldBase.h"

#include <optional>

namespace kq3::world::galaxy {

class HyperspeedWorld : public HyperspeedWorldBase {
public:
    static constexpr const char* kClassName = "kq3.world.galaxy.HyperspeedWorld";
    static constexpr const char* CLIP_METEOR_PATH = "kq3.objects.meteor_blue";
    static constexpr double MAX_SPEED = 600;
    static constexpr double MIN_SPEED = 50;
    static constexpr int NUMBER_OF_SLALOM_GATES = 5;
    static constexpr double ACCELERATION = 30;
    static constexpr double PRINCE_BATTLE_DURATION = 10;
    static constexpr double PARK_X = -1000;
    static constexpr double PARK_Y = 1000;
    static constexpr int STAR_COUNT = 30;
    static constexpr int METEOR_COUNT = 10;
    using MeteorPool = qorkit::support::QORRingPool<qorkit::QORObject>;

    qorkit::Ref<StarPool> _stars;
    qorkit::Ref<MeteorPool> _meteors;
    std::vector<qorkit::Ref<qorkit::QORObject>> _scrollingObjects;
    int _stateCounter = 0;
    double _stateDistance = 0;
    double _totalTimeAvoiding = 0;
    bool _outroStarted = false;

    HyperspeedWorld();
    ~HyperspeedWorld() override;
    using HyperspeedWorldBase::init;
    void init(const qorkit::Ref<kqcore::session::Save>& save) override;

    int set_state(int value) override;
    void update(double dt) override;
    void updateGameplay(double dt);
    void playIntro();
    // Once only: later calls (such as the frame its cut-scene ends in) change nothing.
    void playOutro();

    void createStarDiamond(double x, double y, std::optional<int> size = std::nullopt, std::optional<int> spacing = std::nullopt);
    void createSineStarTrail(int count, double x, double y, std::optional<double> amplitude = std::nullopt,
                             std::optional<double> yScale = std::nullopt, std::optional<int> spacing = std::nullopt);
    void createStarTrail(int count, double x, double y, std::optional<int> spacing = std::nullopt);
    void createGate(double x, double y);
    static double getPrinceY(double t);
    bool collidedWithObstacle(qorkit::QORObject& obstacle);

private:
    void placeStar(double x, double y);
    void placeMeteor(double x, double y);
    double stateStep(double dt, bool hit);
};

}  // namespace kq3::world::galaxy
