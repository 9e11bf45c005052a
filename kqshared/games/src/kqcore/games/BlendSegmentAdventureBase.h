// The shared machine of the word games in which the child builds a word GPC by GPC: chooses the
// words, groups them into rounds of two alternating kinds (letters round 1: find the letters that
// spell the word; sounds round 0: find each sound of a shown word), shows the current word as a row
// of bubbles, announces it, draws the option GPCs for each position, tracks the GPC being looked
// for and fills the progress bar. Games stage their own scenery, options, rewards and ending in the
// hooks.
#pragma once

#include "kqcore/games/AdventureWorldBase.h"

namespace qorkit {
class QORScript;
}
namespace kqcore::phonics {
class BaseView;
}

namespace kqcore::games {

class BlendSegmentAdventureBase : public AdventureWorldBase {
public:
    using WordList = std::vector<qorkit::Ref<phonics::WordData>>;
    using Rounds = std::vector<WordList>;
    using Options = std::vector<std::vector<qorkit::Ref<qorkit::QORObject>>>;
    using OptionSets = std::vector<GPCList>;

    static constexpr const char* kClassName = "kqcore.games.BlendSegmentAdventureBase";
    static constexpr const char* NARR_FIND_EACH_OF_THE_SOUNDS =
        "kqcore/assets/phonics/narration/narr_FindEachOfTheSoundsInTheWord.mp3";
    static constexpr const char* NARR_FIND_THE_LETTERS =
        "kqcore/assets/phonics/narration/narr_FindTheLettersThatMakeTheWord.mp3";
    static constexpr int MIN_GPCS = 4;
    static constexpr double WORD_GPCS_RADIUS = 50.0;

    WordList _requiredWords;
    std::optional<Rounds> _rounds;
    int _roundChange = 2;  // 0 always sounds rounds, 2 alternate, else always letters rounds
    int _roundIndex = 0;
    WordList _roundWords;
    int _roundType = 1;
    int _roundWordIndex = 0;
    qorkit::Ref<phonics::WordData> _word;
    qorkit::Ref<qorkit::QORObject> _wordObject;  // holds the current word's bubbles
    std::vector<qorkit::Ref<phonics::BaseView>> _wordGPCs;
    int _gpcIndex = 0;
    bool _completed = false;

    using AdventureWorldBase::init;
    void init(const qorkit::Ref<session::Save>& save, const qorkit::Ref<minigame::AdventureLearningGoals>& goals,
              const qorkit::Ref<minigame::AdventureProperties>& properties) override;

    // Hooks, in this order.
    virtual qorkit::Ref<qorkit::QORObject> createObjectForGPCOption(const qorkit::Ref<phonics::BaseView>& view);
    virtual void startRound(const WordList& words, int type);
    virtual void startWord(const qorkit::Ref<phonics::WordData>& word);
    virtual void restartWord();
    virtual void completeGPC();
    virtual void completeWord();
    virtual void completeRound() {}
    virtual void completeGame();

    qorkit::Ref<qorkit::QORScript> getWordAnnounceNarration(const qorkit::Ref<phonics::WordData>& word, int roundType,
                                                            bool pulseGPCs);
    // The request to find the letters (round type 1, then the word) or the sounds (0), then the
    // bubbles pulsed in time with the word, or a wait for the last sound without bubbles to pulse.
    static qorkit::Ref<qorkit::QORScript> wordAnnouncement(const qorkit::Ref<phonics::WordData>& word, int roundType,
                                                           const std::vector<qorkit::Ref<phonics::BaseView>>& pulsed);
    WordList createWordList(int wordCount, int minGPCs, int maxGPCs, int priorityCount) const;
    // Empty when no word can be placed.
    static Rounds createRounds(const WordList& words, int roundCount, int wordsPerRound = 1);
    static constexpr double NO_STOP = 16777215;
    static void moveObjectsToStoppingPoint(const std::vector<qorkit::Ref<qorkit::QORObject>>& objects, double dx,
                                           double dy, double slowDistance, double stopX = NO_STOP,
                                           double stopY = NO_STOP);
    Options createViewsForGPCOptions(const OptionSets& optionSets, int roundType, Options into = {});
    static void killGPCOptions(const Options* optionObjects);
    OptionSets createGPCOptionsForWord(const qorkit::Ref<phonics::WordData>& word, int count) const;
    // Without rounds there is nothing to play: the game says so and leaves as cancelled.
    void start(const Rounds& rounds, int roundChange = 2);
    static int getRoundTypeForRoundIndex(std::optional<int> index, int roundChange);
    void announceCurrentWord(Callback onComplete);
    void setWordGPCCollected(int index, bool collected, bool pulse = false);
    void startGPC(int index);
    bool isCorrectGPC(const qorkit::Ref<phonics::GPCData>& gpc) const;
    void updateProgressBar();
    void nextRound();

protected:
    int wordGPCCount() const;
};

}  // namespace kqcore::games
