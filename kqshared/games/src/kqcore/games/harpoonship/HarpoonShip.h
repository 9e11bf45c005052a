// The harpoon-ship word game in space: the monster rides a small ship at the bottom carrying the
// word, mini-goblins with GPC bubbles hop between nine stops above, and the child taps the goblins
// with the word's GPCs in order: the gun turns to the goblin under the pointer with a beam of dots,
// a caught goblin is thrown off the top and its bubble flies down to the monster. A wrong tap
// restarts the word. Three words alternate letters and sounds rounds; then the monster flies off.
// World state 1 (no answers) lasts from a word's last capture until the next word is sent in.
#pragma once

#include "kqcore/games/GPCFiguresWorld.h"

namespace nme::media {
class Sound;
}
namespace qorkit {
class QORScript;
}
namespace kqcore::phonics {
class BubbleView;
class WordBreaker;
}  // namespace kqcore::phonics
namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::harpoonship {

class GPCObject;

class HarpoonShip : public GPCFiguresWorld<GPCObject> {
public:
    using Objects = std::vector<qorkit::Ref<qorkit::QORObject>>;
    static constexpr const char* kClassName = "kqcore.games.harpoonship.HarpoonShip";
    static constexpr const char* ICON = "kqgames/assets/harpoonship/icon.png";
    static constexpr const char* MUSIC = "kqgames/assets/harpoonship/music.mp3";
    static constexpr const char* SPACE_TAP = "kqgames/assets/harpoonship/spacetap.mp3";
    static constexpr const char* BEAM = "kqgames/assets/harpoonship/beam.mp3";
    // The goblin's cry when caught, one time in five.
    static constexpr const char* WHIMPER = "kqgames/assets/harpoonship/whimper.mp3";
    static constexpr const char* BACKGROUND = "kqgames/assets/harpoonship/background.json";
    static constexpr const char* SHIP = "kqgames/assets/harpoonship/harpoonship.json";
    static constexpr const char* GOBLINS = "kqgames/assets/harpoonship/mini-goblins.json";
    static constexpr const char* CIRCLE = "kqgames/assets/harpoonship/circle.png";
    static constexpr const char* NARR_GOBLINS = "kqgames/assets/harpoonship/narr_GoblinsToStopYourMonster.mp3";
    static constexpr int STATE_WORD_DONE = 1;
    static constexpr int BEAM_DOTS = 8;
    static constexpr double GUN_TIP_Y = 110;
    // The game's registry record, made once.
    static const qorkit::Ref<minigame::GameData>& DATA();

    qorkit::Ref<nme::media::Sound> spaceTapSFX;
    qorkit::Ref<nme::media::Sound> beamSFX;
    qorkit::Ref<nme::media::Sound> whimperSFX;
    qorkit::geom::QORVector2D _worldInputPosition;
    double _monsterYPosition = 0;
    Objects _circleBeam;
    // The word's bubbles (_wordBreaker) ride on the ship.
    qorkit::Ref<qorkit::QORObject> _ship, _shipExtension, _shipTurret, _shipGun;
    qorkit::Ref<phonics::BubbleView> _harpoonedGPC;

    HarpoonShip();
    ~HarpoonShip() override;
    using GPCFiguresWorld::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;
    void ready() override;
    void update(double dt) override;

    void resetShipWord();
    // With a whip.
    void releaseAll() override;
    void answer(GPCObject& goblin);
    void capture(GPCObject& goblin);
    void nextRound();
    void reset();
    void completeGame();
    qorkit::Ref<qorkit::QORScript> getWordAnnounceNarration(const qorkit::Ref<phonics::WordData>& word, int roundType,
                                                            bool tip = false);
    qorkit::Ref<qorkit::QORScript> announceWord(const qorkit::Ref<phonics::WordData>& word);
    qorkit::Ref<qorkit::QORScript> blendingTip();
    void beamAudio();
    static qorkit::Ref<qorkit::QORScript> PulseGPCs(const phonics::WordBreaker& wordBreaker);

    // The steps of an update scaled from 1/60 s: the caught bubble's flight, the beam's fade and the
    // monster following the pointer across (a pointer off the numbers leaves it where it is).
    void flyHarpoonedGPC(double dt);
    void fadeBeam(double dt);
    void followPointer(double pointerX, double dt);
    // Aiming, answering, resting and bobbing of the goblins for this frame.
    void updateGoblins(double dt);

protected:
    void readyFigure(GPCObject& goblin) override;

private:
    void buildScenery();
    void buildShip();
    void makeGoblins();
    void playIntro();
};

}  // namespace kqcore::games::harpoonship
