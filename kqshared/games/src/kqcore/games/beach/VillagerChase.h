// The villager-chase word game on a beach: villagers carrying GPC bubbles run between nine places
// on the sand, the monster follows the pointer, and catching the villagers with the word's GPCs in
// order reveals the hidden word at the bottom. A wrong catch sends everyone away and the word starts
// again; up to three words, then the villagers dance round the monster and the game completes.
// World state 1 (no catches) lasts from a wrong catch until the villagers are sent in again.
#pragma once

#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/games/utils/StopPosition.h"
#include "qorkit/geom/QORVector2D.h"

#include <memory>

namespace qorkit {
class QORScript;
}
namespace qorkit::physics {
class QORCollisionDetection;
}
namespace kqcore::monster {
class Monster;
}
namespace kqcore::phonics {
class WordBreaker;
}
namespace kqcore::world {
class CameraController;
class MonsterController;
}  // namespace kqcore::world
namespace kqcore::games {
class GameData;
}

namespace kqcore::games::beach {

class GPCObject;

class VillagerChase : public AdventureWorldBase {
public:
    using WordList = std::vector<qorkit::Ref<phonics::WordData>>;
    static constexpr const char* kClassName = "kqcore.games.beach.VillagerChase";
    static constexpr const char* ICON = "kqgames/assets/beach/icon.png";
    static constexpr const char* MUSIC = "kqgames/assets/beach/music.mp3";
    static constexpr const char* BACKGROUND = "kqgames/assets/beach/background.json";
    static constexpr const char* FLAGS = "kqgames/assets/beach/flag-red.json";
    static constexpr const char* NARR_ITS_THE_VILLAGERS = "kqgames/assets/beach/narr_ItsTheVillagers.mp3";
    static constexpr const char* NARR_THEY_WANT_TO_PLAY = "kqgames/assets/beach/narr_TheyWantToPlayAGame.mp3";
    static constexpr int STATE_PLAYING = 0;
    static constexpr int STATE_WRONG = 1;
    static constexpr int MAX_VILLAGERS = 9;
    static constexpr double CATCH_DISTANCE_SQ = 1600;
    static constexpr double POINTER_REACH_SQ = 22500;
    static constexpr double REST_TIME = 3;
    static constexpr double OUT_OF_PLAY_Y = -500;
    static constexpr double DROP_IN_Y = -100;
    // The game's registry record, made once.
    static const qorkit::Ref<GameData>& DATA();

    int _roundIndex = 0;
    int _gpcIndex = 0;
    int _roundType = 1;
    qorkit::geom::QORVector2D _tempVec2;
    qorkit::geom::QORVector2D _monsterStartPosition;
    qorkit::Ref<world::MonsterController> _monsterController;
    std::vector<utils::StopPosition> _stopPositions;
    qorkit::Ref<monster::Monster> _monster;
    qorkit::Ref<world::CameraController> _cameraController;
    std::vector<qorkit::Ref<GPCObject>> _gpcObjects;
    WordList _words;
    qorkit::Ref<phonics::WordBreaker> _displayWord;
    GPCObject* _tappedOrOverGPC = nullptr;  // one of _gpcObjects
    std::unique_ptr<qorkit::physics::QORCollisionDetection> _collisions;
    std::vector<double> _walls;
    qorkit::Ref<qorkit::QORObject> _waves;
    qorkit::Ref<qorkit::QORObject> _fish;

    VillagerChase();
    ~VillagerChase() override;
    using AdventureWorldBase::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<AdventureLearningGoals>& goals,
              const qorkit::Ref<AdventureProperties>& properties) override;
    void ready() override;
    void update(double dt) override;

    WordList createWordList(int count, int minGPCs, int maxGPCs, int otherGPCCount) const;
    std::vector<qorkit::Ref<GPCObject>> makeGPCObjects(const WordList& words);
    void resetDisplayWord();
    void restartWord();
    void setWordGPCCollected(int index, bool collected, bool pulse = false);
    void resetGPCObjects();
    void releaseAll();
    // Named apart from the reference count's release().
    void releaseVillager(GPCObject& villager);
    void moveToNextStopPosition(GPCObject& villager);
    void moveAllToNextStopPosition();
    void moveOutOfPlay(GPCObject& villager);
    void moveAllOutOfPlay();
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

    const qorkit::Ref<phonics::WordData>& currentWord() const;
    // The catches of this frame: reach, the pointer near the monster, right or wrong.
    void catchVillagers();

private:
    void buildScenery();
    void makeVillagers();
    void playIntro();
};

}  // namespace kqcore::games::beach
