// The base of the word games played with figures carrying GPCs between nine stops (the villager
// chase, the harpoon ship): the words and the one being spelt in its row of bubbles, the figures made
// for them, sent in with the word's GPCs, moved from stop to stop and out of play, and a figure taken
// judged against the GPC looked for. Figure is the game's utils::GPCFigure, with the RESTING_SCALE it
// rests at; the games stage the scenery, the taking, the scenes and the ending. World state 0: playing.
#pragma once

#include "kqcore/games/AdventureWorldBase.h"
#include "kqcore/games/utils/StopPosition.h"
#include "qorkit/geom/QORVector2D.h"

#include <functional>
#include <optional>

namespace kqcore::monster {
class Monster;
}
namespace kqcore::phonics {
class WordBreaker;
}
namespace kqcore::world {
class CameraController;
}

namespace kqcore::games {

template <class Figure>
class GPCFiguresWorld : public AdventureWorldBase {
public:
    using WordList = std::vector<qorkit::Ref<phonics::WordData>>;
    static constexpr int STATE_PLAYING = 0;
    static constexpr int MAX_FIGURES = 9;
    static constexpr double REST_TIME = 3;
    static constexpr double OUT_OF_PLAY_Y = -500;

    int _roundIndex = 0;
    int _gpcIndex = 0;
    int _roundType = 1;
    qorkit::geom::QORVector2D _tempVec2;
    qorkit::geom::QORVector2D _monsterStartPosition;
    std::vector<utils::StopPosition> _stopPositions;
    qorkit::Ref<monster::Monster> _monster;
    qorkit::Ref<world::CameraController> _cameraController;
    std::vector<qorkit::Ref<Figure>> _gpcObjects;
    WordList _words;
    qorkit::Ref<phonics::WordBreaker> _wordBreaker;  // the current word's bubbles
    Figure* _tappedOrOverGPC = nullptr;              // one of _gpcObjects

    GPCFiguresWorld();
    ~GPCFiguresWorld() override;

    WordList createWordList(int count, int minGPCs, int maxGPCs, int otherGPCCount) const;
    const qorkit::Ref<phonics::WordData>& currentWord() const;
    // A figure for each GPC of the first word, then extras for the longest word (nine at most) with
    // any GPC of the first word but its last; make gives a new figure, which is put in the world out
    // of sight at its entry point.
    void makeFigures(const std::function<qorkit::Ref<Figure>()>& make);
    void restartWord();
    void setWordGPCCollected(int index, bool collected, bool pulse = false);
    // The current word's GPCs handed to the figures (the ones left over hidden), which come in from
    // entryY() and are released.
    void resetGPCObjects();
    // Frees every stop and sends each figure to a new one.
    virtual void releaseAll();
    // Named apart from the reference count's release().
    void releaseFigure(Figure& figure);
    void moveToNextStopPosition(Figure& figure);
    void moveOutOfPlay(Figure& figure);
    void moveAllOutOfPlay();
    // Whether the figure carries the GPC looked for, recorded in the save; nothing while none is.
    std::optional<bool> judge(const Figure& figure);

protected:
    virtual double entryY() const { return OUT_OF_PLAY_Y; }
    // A figure given its GPC for the next word, before it comes in.
    virtual void readyFigure(Figure&) {}
};

}  // namespace kqcore::games
