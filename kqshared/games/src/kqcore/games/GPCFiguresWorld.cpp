/*
 * Spells words by handing their GPCs to figures that roam between stops. createWordList and
 * makeFigures prepare the words and figures; for a new word resetGPCObjects deals out its GPCs and
 * releaseAll sends the figures off. judge compares a taken figure with the GPC at _gpcIndex.
 * _roundIndex picks the word, and _roundType decides what is readable: in type 1 the figures show
 * the text while the word's own bubbles hide theirs until collected.
 */
#include "kqcore/games/GPCFiguresWorld.h"

#include "kqcore/Phonics.h"
#include "kqcore/Utilities.h"
#include "kqcore/games/beach/GPCObject.h"
#include "kqcore/games/harpoonship/GPCObject.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/phonics/BubbleView.h"
#include "kqcore/phonics/CapsuleView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordBreaker.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORTextVisual.h"

#include <algorithm>

namespace kqcore::games {

using qorkit::Ref;

// The header only forward-declares Monster, WordBreaker and CameraController, so construction and
// destruction of the Ref members are defined here, where those types are complete.
template <class Figure>
GPCFiguresWorld<Figure>::GPCFiguresWorld() = default;
template <class Figure>
GPCFiguresWorld<Figure>::~GPCFiguresWorld() = default;

// Keeps the order of the words it was given. The result can be shorter than count, or empty, so a
// caller has to check it before makeFigures.
template <class Figure>
typename GPCFiguresWorld<Figure>::WordList GPCFiguresWorld<Figure>::createWordList(int count, int minGPCs,
                                                                                    int maxGPCs,
                                                                                    int otherGPCCount) const {
    WordList words = Utilities::filterProblemWords(
        Phonics::getPriorityWordsForGPCs(_targetGPCs, &_otherGPCsPriority, otherGPCCount, count, minGPCs, maxGPCs));
    // A problem word without its replacement loaded, or one without GPCs, cannot be played.
    words.erase(std::remove_if(words.begin(), words.end(), [](const Ref<phonics::WordData>& w) {
                    return !w || w->gpcs().empty();
                }),
                words.end());
    return words;
}

// Returns a reference, so an index out of range yields a lasting empty Ref: with four words,
// _roundIndex 4 gives none. The reference into _words ends its life when that list changes.
template <class Figure>
const Ref<phonics::WordData>& GPCFiguresWorld<Figure>::currentWord() const {
    static const Ref<phonics::WordData> none;
    return _roundIndex >= 0 && _roundIndex < static_cast<int>(_words.size()) ? _words[static_cast<std::size_t>(_roundIndex)]
                                                                              : none;
}

// Needs a first word with at least one GPC. With a first word of 3 GPCs and a longest of 5, extra
// is min(2, 6) = 2, so five figures are made. A negative extra simply skips the loop; MAX_FIGURES
// limits the extras, not the first word's own figures.
template <class Figure>
void GPCFiguresWorld<Figure>::makeFigures(const std::function<Ref<Figure>()>& make) {
    const auto gpcs = _words.front()->gpcs();
    auto addFigure = [&]() -> Figure& {
        _gpcObjects.push_back(make());
        Figure& figure = *_gpcObjects.back();
        // Out of sight where it comes in from: left at the world's origin it would wait under the
        // HUD's back button until sent in, and a child tapping it would leave the game.
        figure.setPosition(camera->viewportWidth / 2, entryY());
        add(&figure);
        return figure;
    };
    for (const Ref<phonics::GPCData>& gpc : gpcs) addFigure().set_data(gpc);
    std::size_t most = 0;
    for (const Ref<phonics::WordData>& word : _words) most = std::max(most, word->gpcs().size());
    const int n = static_cast<int>(gpcs.size());
    const int extra = std::min(static_cast<int>(most) - n, MAX_FIGURES - n);
    for (int i = 0; i < extra; ++i) {
        Figure& figure = addFigure();
        // With 4 GPCs the product stays below 3, so k is 0 to 2. With one GPC it is 0, and the
        // clamp keeps the index at 0.
        const int k = static_cast<int>(qorkit::Random::current().next() * (n - 1));
        figure.set_data(gpcs[static_cast<std::size_t>(std::clamp(k, 0, n - 1))]);
    }
}

template <class Figure>
void GPCFiguresWorld<Figure>::restartWord() {
    if (!_wordBreaker || !_wordBreaker->gpcViews) return;
    for (const Ref<phonics::CapsuleView>& view : *_wordBreaker->gpcViews) {
        if (_roundType == 1) view->set_contentVisible(false);
        if (auto* text = view->get_textVisual()) text->set_textColor(0xFFFFFF);
    }
}

// An index outside the row, or a word without bubbles, is ignored. Collected text turns yellow and
// uncollected text white; the pulse is only for a GPC being collected.
template <class Figure>
void GPCFiguresWorld<Figure>::setWordGPCCollected(int index, bool collected, bool pulse) {
    if (!_wordBreaker || !_wordBreaker->gpcViews || index < 0 ||
        index >= static_cast<int>(_wordBreaker->gpcViews->size()))
        return;
    const Ref<phonics::CapsuleView>& view = (*_wordBreaker->gpcViews)[static_cast<std::size_t>(index)];
    if (_roundType == 1) view->set_contentVisible(collected);
    if (auto* text = view->get_textVisual()) text->set_textColor(collected ? 0xFFFF00 : 0xFFFFFF);
    if (pulse && collected) view->pulse();
}

template <class Figure>
void GPCFiguresWorld<Figure>::resetGPCObjects() {
    // Without a current word the list is empty and all the figures are hidden. The hidden ones are
    // still released below and so take up stops too.
    const auto gpcs = currentWord() ? currentWord()->gpcs() : std::vector<Ref<phonics::GPCData>>{};
    for (std::size_t i = 0; i < _gpcObjects.size(); ++i) {
        Figure& figure = *_gpcObjects[i];
        if (i >= gpcs.size()) {
            figure.set_alpha(0);  // keeps its old GPC
            continue;
        }
        figure.set_data(gpcs[i]);
        figure.bubble->set_text(_roundType == 1 ? gpcs[i]->get_text() : std::optional<std::string>(""));
        figure.bubble->set_alpha(1);
        figure.set_alpha(1);
        figure.setPosition(camera->viewportWidth / 2, entryY());
        readyFigure(figure);
    }
    releaseAll();
    set_state(STATE_PLAYING);
}

template <class Figure>
void GPCFiguresWorld<Figure>::releaseAll() {
    _gpcIndex = 0;
    _tappedOrOverGPC = nullptr;
    for (utils::StopPosition& stop : _stopPositions) stop.state = utils::StopPosition::FREE;
    for (const Ref<Figure>& figure : _gpcObjects) {
        // Cleared before the release because the stops were all freed above:
        // moveToNextStopPosition would otherwise free the figure's old stop again, even if an
        // earlier figure in this loop has just taken it.
        figure->currentTarget = nullptr;
        releaseFigure(*figure);
    }
}

template <class Figure>
void GPCFiguresWorld<Figure>::releaseFigure(Figure& figure) {
    figure.set_state(Figure::STATE_RESTING);
    figure.setScale(Figure::RESTING_SCALE);
    figure.bubble->set_alpha(1);
    moveToNextStopPosition(figure);
}

// Gives up the figure's own stop before picking, then marks the new one taken so that the next
// figure sees it as occupied. currentTarget points into _stopPositions, so that list must not be
// resized while figures hold stops.
template <class Figure>
void GPCFiguresWorld<Figure>::moveToNextStopPosition(Figure& figure) {
    if (figure.currentTarget) figure.currentTarget->state = utils::StopPosition::FREE;
    utils::StopPosition* stop = utils::StopPosition::pick(_stopPositions, _monster->get_position());
    if (!stop) return;
    figure.currentTarget = stop;
    figure.set_state(Figure::STATE_RESTING);
    figure.set_state(Figure::STATE_MOVING);
    stop->state = utils::StopPosition::TAKEN;
    figure.moveTo(stop->position);
}

// Leaves along its own column, keeping x. The figure's stop stays marked taken until releaseAll or
// its next moveToNextStopPosition frees it.
template <class Figure>
void GPCFiguresWorld<Figure>::moveOutOfPlay(Figure& figure) {
    _tempVec2.set(figure.get_position().x, OUT_OF_PLAY_Y);
    figure.moveTo(_tempVec2);
    figure.set_state(Figure::STATE_OUT_OF_PLAY);
}

template <class Figure>
void GPCFiguresWorld<Figure>::moveAllOutOfPlay() {
    for (const Ref<Figure>& figure : _gpcObjects) moveOutOfPlay(*figure);
}

// Compares texts, not objects, so a different GPC with the same text is right, and two absent
// texts match. It leaves _gpcIndex alone: advancing it after a right answer is up to the caller.
template <class Figure>
std::optional<bool> GPCFiguresWorld<Figure>::judge(const Figure& figure) {
    if (!currentWord() || _gpcIndex >= static_cast<int>(currentWord()->gpcs().size())) return std::nullopt;
    const Ref<phonics::GPCData>& expected = currentWord()->gpcs()[static_cast<std::size_t>(_gpcIndex)];
    Ref<phonics::GPCData> carried = figure.get_data();
    const bool right = (carried ? carried->get_text() : std::nullopt) == (expected ? expected->get_text() : std::nullopt);
    if (_save && expected) _save->attemptedGPC(expected, right);
    return right;
}

// The games played with figures.
template class GPCFiguresWorld<beach::GPCObject>;
// The member bodies live in this .cpp, so a game with a new Figure type links only if it gets its
// own instantiation here.
template class GPCFiguresWorld<harpoonship::GPCObject>;

}  // namespace kqcore::games
