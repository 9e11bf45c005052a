// The mission in which the child finds a sound in words to defeat a dragon. The dragon drops in
// beside the monster, the narrator names the sound and a column of words is revealed one by one.
// A word opens into its GPC bubbles under the pointer; a bubble of the sound is a find (the word
// spins away, the dragon is hit), any other bubble a miss (a hint, and the dragon takes back the
// last word found). When the finds reach the number of the record's correct GPCs the dragon flies
// off and the mission completes.
#pragma once

#include "kqcore/world/missions/Mission.h"

#include <string>
#include <vector>

namespace kqcore::phonics {
class BaseLearningData;
class BaseView;
class WordBreaker;
}
namespace kqcore::world {
class CameraController;
}

namespace kq3::world::missions {

class DragonProperties;

class Dragon : public kqcore::world::missions::Mission {
public:
    static constexpr const char* kClassName = "kq3.world.missions.Dragon";
    // The entity state of a word: IDLE words can be answered, an answered word is BUSY.
    static constexpr int IDLE = 0, BUSY = 1;
    static const std::string NARR_INTRO, NARR_DEFEAT_BY_FINDING, NARR_SOUNDS_IN_THE_WORDS, NARR_DEFEATED,
        NARR_THAT_WASNT_A, NARR_SOUND, NARR_NEW_WORD;
    static constexpr const char* POKE = "kq3/assets/audio/sfx/sfx_poke.wav";

    std::vector<qorkit::Ref<kqcore::phonics::WordBreaker>> _objects;
    qorkit::Ref<kqcore::world::WorldObject> _msDragon;
    std::vector<qorkit::Ref<kqcore::phonics::WordBreaker>> _completedWords;
    qorkit::Ref<kqcore::phonics::BaseView> _selectedView;
    qorkit::Ref<kqcore::phonics::BaseView> _tapped;
    std::string _dragonType;
    qorkit::Ref<DragonProperties> _dragonProperties;
    int _revealed = 0;  // words the intro has shown

    Dragon();
    ~Dragon() override;
    using Mission::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    void update(double dt) override;
    void setProperties(const qorkit::Dynamic& properties) override;
    void activate(kqcore::monster::Monster* monster) override;
    void monsterArrivedAtStartPosition(kqcore::monster::Monster* monster) override;
    void completed() override;
    void win(qorkit::QORObject* word) override;
    void fail(qorkit::QORObject* word) override;

    // The finds that defeat the dragon: one per correct GPC, but never more than the words that
    // hold one of them, so a record with too few such words can still be won.
    int get_findsNeeded() const;
    bool isCorrect(const kqcore::phonics::BaseLearningData* content) const;

private:
    bool _playable() const;
    void _faceDragon();
    void _playSound();
    void _dragonArrives();
    void _revealNextWord();
    void _dragonStrikes();
    void _defeated(const qorkit::Ref<kqcore::phonics::WordBreaker>& word,
                   const qorkit::Ref<kqcore::phonics::BaseView>& bubble);
    kqcore::world::CameraController* _camera() const;
    double _viewHeight() const;
};

}  // namespace kq3::world::missions
