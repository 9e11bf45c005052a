// The edition's end: the ring game once more, on the goblin princess. Caught, she breaks free, the
// two goblins swap places and hide behind three planets, and the sage's magic book says in words
// the child reads which planet hides her. A wrong tap shuffles them again with a new hint; the right
// one brings the final reward (two space items) and the farewell; then the world completes.
#pragma once

#include "kq3/world/galaxy/StageOneEndWorld.h"
#include "qorkit/runtime/Func.h"

#include <array>
#include <string>
#include <vector>

namespace nme::media {
class Sound;
}
namespace kqcore::ui {
class Congratulations;
}
namespace kq3::world::objects {
class BookUI;
}

namespace kq3::world::galaxy {

class Planet;
class PlanetData;

class StageTwoEndWorld : public StageOneEndWorld {
public:
    static constexpr const char* kClassName = "kq3.world.galaxy.StageTwoEndWorld";
    static constexpr const char* WHIP_SFX = "kq3/assets/audio/sfx/sfx_whip.wav";
    static constexpr const char* NARR_WELL_DONE = "kq3/assets/audio/narration/narr_WellDoneMonster.wav";
    static constexpr const char* NARR_PRINCESS_CAUGHT = "kq3/assets/audio/narration/narr_PrincessCaught.wav";
    static constexpr const char* NARR_FOUND_PRINCESS = "kq3/assets/audio/narration/narr_FoundGoblinPrincess.wav";
    static constexpr const char* NARR_READER_REWARD = "kq3/assets/audio/narration/narr_ReaderReward.wav";
    // The chapter's planet records that become the three hiding places.
    static constexpr int FIRST_HIDING_PLANET = 6;
    static constexpr int HIDING_PLANETS = 3;
    using PlanetList = std::vector<qorkit::Ref<PlanetData>>;

    qorkit::Ref<objects::BookUI> _magicBook;
    qorkit::Ref<nme::media::Sound> _whipSFX;
    std::vector<qorkit::Ref<Planet>> _planets;
    int _princessPlanetIndex = 0;
    qorkit::geom::QORVector2D _worldPointerPosition;
    std::vector<std::array<std::string, 2>> _magicBookData;
    qorkit::Ref<Planet> _lastPlanetPointerOver;
    std::vector<std::string> _winItems;

    StageTwoEndWorld();
    ~StageTwoEndWorld() override;
    using StageOneEndWorld::init;
    virtual void init(const qorkit::Ref<kqcore::session::Save>& save, const PlanetList& planets);

    void update(double dt) override;
    void playIntro() override;
    void playPostCapture() override;
    void playBooksIntro();
    void playSwitchGoblinsAround();
    void playBooksOutro();
    void playGoblinsLeave();
    qorkit::Ref<kqcore::ui::Congratulations> presentFinalCongratulations(const qorkit::Ref<kqcore::session::Save>& save,
                                                                         const std::vector<std::string>& items,
                                                                         const std::string& narration,
                                                                         qorkit::Func<void()> onComplete);
    void swapPositions(qorkit::QORObject& a, qorkit::QORObject& b);
    // One shuffle: the princess goes behind another planet, the prince behind a third, the book's
    // hint changes with her.
    void shuffleGoblins();
};

}  // namespace kq3::world::galaxy
