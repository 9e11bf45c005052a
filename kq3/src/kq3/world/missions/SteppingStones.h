// A spelling crossing: turtles float in columns of three between an entry point and the far bank,
// each carrying a GPC; the monster, carrying the word's balloon, spells the word by jumping to the
// turtle of each column that carries the word's next GPC. In "look" mode the turtles show their
// graphemes and the balloon reveals the word as it is spelled; in "sound" mode the turtles speak
// when pointed at and the balloon shows the word. A wrong turtle sends the monster back to the start
// with a hint; meanies rising through the gaps knock it back to its last right turtle. After the
// last column it jumps to the far bank and the mission completes (no treasure, no failure).
#pragma once

#include "kq3/world/objects/IBalloonDelegate.h"
#include "kqcore/world/missions/Mission.h"

#include <optional>
#include <vector>

namespace kqcore::phonics {
class CapsuleView;
class GPCData;
class WordBreaker;
}
namespace qorkit {
class QORScript;
}

namespace kq3::world::objects {
class Balloon;
}

namespace kq3::world::missions {

class SteppingStonesProperties;

class SteppingStones : public kqcore::world::missions::Mission, public objects::IBalloonDelegate {
public:
    static constexpr const char* kClassName = "kq3.world.missions.SteppingStones";
    static constexpr const char* TYPE_NAME = "stepping_stones";
    static constexpr const char* TURTLE = "kq3/assets/images/objects/turtle.png";
    static constexpr const char* MEANIE = "kq3.objects.meanie";
    static constexpr double ENTRY_OFFSET = 350, EXIT_OFFSET = 1250, COLUMNS_WIDTH = 750;
    static constexpr double WALK_IN_DISTANCE = 100, MEANIE_HIT_DISTANCE = 50;
    using Turtle = qorkit::Ref<kqcore::phonics::CapsuleView>;

    bool _arrivedAtStart = false;
    std::optional<std::vector<Turtle>> _objects;
    std::optional<std::vector<Turtle>> _correctObjects;
    Turtle _lastCorrectStone;
    qorkit::Ref<kqcore::world::WorldObject> _entryPoint;
    qorkit::Ref<kqcore::world::WorldObject> _exitPoint;
    Turtle _mouseOver;
    Turtle _landingStone;
    qorkit::Ref<qorkit::QORScript> _intro, _listenIntro, _listenFail, _readFail, _promptForAction, _hitMeanie,
        _meanieScript;
    qorkit::Ref<objects::Balloon> _balloon;
    qorkit::Ref<kqcore::phonics::WordBreaker> _balloonBreaker;
    bool _introHasBeenPlayedForThisInstance = false;
    std::optional<std::vector<qorkit::Ref<kqcore::world::WorldObject>>> _meanies{std::in_place};
    double _meanieMoveHeight = 600;
    bool _recentlyHitMeanie = false;
    bool _wordContainsDigraph = false;
    qorkit::Ref<SteppingStonesProperties> _steppingStoneProperties;
    bool _restarting = false;
    bool _jumping = false;
    double _spacing = 0;

    SteppingStones();
    ~SteppingStones() override;
    using Mission::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void added() override;
    void update(double dt) override;
    void setProperties(const qorkit::Dynamic& properties) override;
    void activate(kqcore::monster::Monster* monster) override;
    void completed() override;

    void createStones();
    Turtle createSteppingStone(int column, const qorkit::Ref<kqcore::phonics::GPCData>& gpc);
    void arrivedAtStart(kqcore::monster::Monster* monster);
    void makeGroupOfStonesVisible(int column, bool visible, const kqcore::phonics::CapsuleView* except);
    static void makeStoneVisible(kqcore::phonics::CapsuleView& stone, bool visible);
    void crossedSteppingStones();

    void handleLookOrSound(const Turtle& stone);
    void jumpTo(const Turtle& stone);
    void landed();
    void correct();
    void incorrect();
    void restart();
    void meanieHit();

    void tappedBalloon(objects::Balloon* balloon, kqcore::monster::Monster* monster) override;
    void pickedUpBalloon(objects::Balloon* balloon) override;

    bool isSoundMode() const;

private:
    bool _playable() const;
    void _buildScripts();
    void _createMeanie(int i);
    void _showWholeWord();
};

}  // namespace kq3::world::missions
