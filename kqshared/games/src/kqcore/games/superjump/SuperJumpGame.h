// The super-jump game on one object: the monster stands near the bottom, meteors carrying GPC
// bubbles fall from the top and the child catches, one after another, those whose GPCs spell the
// announced word. A right meteor carries the monster down and it super-jumps back up; a wrong one
// bursts, the monster tumbles and the word starts again. After the last word the monster flies off.
// States: STATE_INTRO, STATE_CATCHING, STATE_RIGHT, STATE_WRONG, STATE_FINISHED.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/runtime/Func.h"

#include <vector>

namespace kqcore::monster {
class MonsterData;
}
namespace kqcore::phonics {
class GPCData;
class WordData;
}
namespace kqcore::world {
class UIController;
}

namespace kqcore::games::superjump {

class Meteor;

class SuperJumpGame : public qorkit::QORObject {
public:
    using GPCList = std::vector<qorkit::Ref<phonics::GPCData>>;
    using WordList = std::vector<qorkit::Ref<phonics::WordData>>;
    static constexpr int STATE_INTRO = 1, STATE_CATCHING = 3, STATE_RIGHT = 4, STATE_WRONG = 5, STATE_FINISHED = 6;
    static constexpr int METEOR_COUNT = 5;
    static constexpr int SPEED_LINE_COUNT = 30;
    static constexpr double SPEED = 70;
    static constexpr double JUMP_SPEED = 120;
    static constexpr double MOUSE_CATCH_DISTANCE = 60;
    static constexpr const char* ASSET_PATH = "kqgames/assets/superjump/";
    static constexpr const char* NARR_FIND_LETTERS = "kqgames/assets/superjump/audio/narr_FindTheLettersThatMakeTheWord.wav";
    static constexpr const char* NARR_LISTEN = "kqgames/assets/superjump/audio/narr_ListenCarefullyAndHelpYourMonster.wav";
    static constexpr const char* NARR_NEXT_PLATFORM = "kqgames/assets/superjump/audio/narr_ToGetToNextPlatform.wav";
    static constexpr const char* NARR_FOUND = "kqgames/assets/superjump/audio/narr_FoundSuperJumper.wav";
    static constexpr const char* NARR_WRONG = "kqgames/assets/superjump/audio/narr_WrongRock.wav";

    double _speed = SPEED;
    int _superJumpState = STATE_INTRO;
    qorkit::Ref<Meteor> _selectedObject;
    qorkit::Ref<qorkit::QORObject> _monster;
    std::vector<qorkit::Ref<qorkit::QORObject>> _speedObjects;
    std::vector<qorkit::Ref<Meteor>> _meteors;
    std::vector<qorkit::Ref<Meteor>> _activeMeteors;
    qorkit::Ref<phonics::WordData> _currentWord;
    int _gpcsCompleted = 0;
    int _roundsCompleted = 0;
    WordList _words;
    GPCList _gpcs;
    int _objectCount = 3;
    double _width = 800, _height = 600;
    qorkit::Ref<world::UIController> ui;
    qorkit::Func<void()> onComplete;
    qorkit::Func<void(const qorkit::Ref<phonics::GPCData>&, bool)> onGPCAttempt;

    SuperJumpGame();
    ~SuperJumpGame() override;
    using QORObject::init;
    void init(const qorkit::Ref<monster::MonsterData>& monsterData, const WordList& words, const GPCList& gpcs,
              int objectCount, bool longIntro, const qorkit::Ref<world::UIController>& ui, double width, double height);

    void update(double dt) override;
    void playIntro(bool longIntro = false);
    static qorkit::Ref<qorkit::QORScript> getAnnounceWordScript(const qorkit::Ref<phonics::WordData>& word,
                                                                bool listenCarefully = false);
    // Counts are kept within 1 to METEOR_COUNT.
    void newRound(int count = METEOR_COUNT);
    // The GPC the current catch asks for; none past the word's end or without a word.
    qorkit::Ref<phonics::GPCData> wantedGPC() const;
    void grabMeteor(Meteor& meteor);
    void win(Meteor& meteor);
    void fail(Meteor& meteor);

private:
    void catchingStep(double dt);
    void startCatching();
};

}  // namespace kqcore::games::superjump
