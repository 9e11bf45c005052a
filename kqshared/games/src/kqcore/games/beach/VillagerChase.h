// The villager-chase word game on a beach: villagers carrying GPC bubbles run between nine places
// on the sand, the monster follows the pointer, and catching the villagers with the word's GPCs in
// order reveals the hidden word at the bottom. A wrong catch sends everyone away and the word starts
// again; up to three words, then the villagers dance round the monster and the game completes.
// World state 1 (no catches) lasts from a wrong catch until the villagers are sent in again.
#pragma once

#include "kqcore/games/GPCFiguresWorld.h"

#include <memory>

namespace qorkit {
class QORScript;
}
namespace qorkit::physics {
class QORCollisionDetection;
}
namespace kqcore::world {
class MonsterController;
}
namespace kqcore::minigame {
class GameData;
}  // namespace kqcore::minigame

namespace kqcore::games::beach {

class GPCObject;

class VillagerChase : public GPCFiguresWorld<GPCObject> {
public:
    static constexpr const char* kClassName = "kqcore.games.beach.VillagerChase";
    static constexpr const char* ICON = "kqgames/assets/beach/icon.png";
    static constexpr const char* MUSIC = "kqgames/assets/beach/music.mp3";
    static constexpr const char* BACKGROUND = "kqgames/assets/beach/background.json";
    static constexpr const char* FLAGS = "kqgames/assets/beach/flag-red.json";
    static constexpr const char* NARR_ITS_THE_VILLAGERS = "kqgames/assets/beach/narr_ItsTheVillagers.mp3";
    static constexpr const char* NARR_THEY_WANT_TO_PLAY = "kqgames/assets/beach/narr_TheyWantToPlayAGame.mp3";
    static constexpr int STATE_WRONG = 1;
    static constexpr double CATCH_DISTANCE_SQ = 1600;
    static constexpr double POINTER_REACH_SQ = 22500;
    static constexpr double DROP_IN_Y = -100;
    // The game's registry record, made once.
    static const qorkit::Ref<minigame::GameData>& DATA();

    qorkit::Ref<world::MonsterController> _monsterController;
    std::unique_ptr<qorkit::physics::QORCollisionDetection> _collisions;
    std::vector<double> _walls;
    qorkit::Ref<qorkit::QORObject> _waves;
    qorkit::Ref<qorkit::QORObject> _fish;

    VillagerChase();
    ~VillagerChase() override;
    using GPCFiguresWorld::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;
    void ready() override;
    void update(double dt) override;

    void resetDisplayWord();
    // With a pop; the villagers land with a bounce.
    void releaseAll() override;
    void addDustToAllGPCObjects();
    void capture(GPCObject& villager);
    void reset();
    void nextRound();
    void completeGame();
    qorkit::Ref<qorkit::QORScript> getWordAnnounceNarration(const qorkit::Ref<phonics::WordData>& word, int roundType,
                                                            bool pulseGPCs = false);
    qorkit::Ref<qorkit::QORScript> announceWord(const qorkit::Ref<phonics::WordData>& word);
    void moveFish();
    // The waves' shift per 1/60 s adds up into a sway; scaled to the step so any rate sways alike.
    void swayWaves(double dt);

    // The catches of this frame: reach, the pointer near the monster, right or wrong.
    void catchVillagers();

protected:
    double entryY() const override { return DROP_IN_Y; }

private:
    void buildScenery();
    void makeVillagers();
    void playIntro();
};

}  // namespace kqcore::games::beach
