/*
 * Runs a game in which the monster climbs a tower by picking, floor by floor, the window that
 * holds the next GPC of a word. init() sets up the view and build() makes the scene and the
 * rounds; startRound() then raises a new tower and plays the opening cut-scene. After that
 * update() passes presses to handleInput(), and answer() sends the monster to the window before
 * completeGPC() or restartWord() settles the result. _floorIndex counts floors through the whole
 * round, while _gpcIndex counts within the current word. Input waits while a cut-scene,
 * _transitioning or _blendingTipRunning is on.
 */
#include "kqcore/games/climb/ClimbWorld.h"

#include "kqcore/Audio.h"
#include "kqcore/Game.h"
#include "kqcore/Log.h"
#include "kqcore/Narr.h"
#include "kqcore/Utilities.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/utils/StepScale.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/BaseView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/UIController.h"
#include "nme/media/Sound.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <algorithm>
#include <cmath>

namespace kqcore::games::climb {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::display::QORVisual;
using qorkit::geom::QORVector2D;
using qorkit::input::QORInput;
using qorkit::tween::QOREasing;

namespace {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<ClimbWorld>(ClimbWorld::kClassName,
                                                                BlendSegmentAdventureBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(ClimbWorld::DATA());
                          }));

constexpr double kTwoPi = 6.283185307179586;
// In play the HUD holds the top corners and the tower the middle, so the octopus with the bear and
// the word they ask for stand in the left margin below the HUD (screen points from the top left).
constexpr double kSideOctopusX = 70, kSideOctopusY = 200, kSideOctopusScale = 0.7;
constexpr double kSideBubbleX = 8, kSideBubbleY = 340, kSideWidth = 186;
// Where the octopus holds the bear, in its own space.
constexpr double kHoldX = 90, kHoldY = 45;
// Room left between the octopus and the HUD above it, for its clip's frames that reach further.
constexpr double kHUDGap = 6;
// Anchor codes of visuals.
constexpr int kAnchorOrigin = 0, kAnchorTopLeft = 1, kAnchorBottomLeft = 3, kAnchorBottomCentre = 6,
              kAnchorLeftMiddle = 7;

Ref<qorkit::RefCounted> graphic(const char* path) { return QORAssets::getGraphic(std::string(path)); }

// Passes on the null when no visual was added, so callers that need its size must test the result
// first.
QORVisual* addAnchored(QORObject& object, const Ref<qorkit::RefCounted>& asset, int anchor, double x, double y) {
    QORVisual* v = object.addVisual(asset);
    if (v) {
        v->set_anchor(anchor);
        v->setPosition(x, y);
    }
    return v;
}

double widthOf(const QORObject& o) { return o.visual ? o.visual->get_width() : 0; }

void play(const QORObject& o, const char* animation) {
    if (o.visual) o.visual->play(animation);
}

}  // namespace

const Ref<minigame::GameData>& ClimbWorld::DATA() {
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("climb", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

ClimbWorld::ClimbWorld() = default;
ClimbWorld::~ClimbWorld() = default;

// The order matters: the viewport is fitted before the camera bounds and build() read its size,
// and the graphics and camera controller exist before build() starts the rounds, because
// startRound() uses them.
void ClimbWorld::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                      const Ref<minigame::AdventureProperties>& properties) {
    BlendSegmentAdventureBase::init(save, goals, properties);
    setViewportToFitScreen();
    // createBuilding() picks from this list by position: 0 is the windowless base, 1 and 2
    // alternate as storeys, 3 is the roof. The window list below is likewise left, middle, right.
    for (const char* path : {BUILDING_SPACING, BUILDING_FLOOR2, BUILDING_FLOOR3, BUILDING_ROOF})
        _buildingGraphics.push_back(graphic(path));
    for (const char* path : {WINDOW_LEFT, WINDOW_MIDDLE, WINDOW_RIGHT}) _windowGraphics.push_back(graphic(path));
    _cameraController = qorkit::make<world::CameraController>(camera.get());
    // The bounds are as wide as the view, which leaves no room to pan sideways, and reach from y
    // -10000 down to the bottom of the first screen. With a viewport 768 high they span -10000 to
    // 768, so the camera can follow a climb but not sink below the pavement.
    const qorkit::geom::QORRect bounds(0, -10000, camera->viewportWidth, camera->viewportHeight + 10000);
    _cameraController->set_bounds(&bounds);
    build();
}

void ClimbWorld::build() {
    const double w = camera->viewportWidth, h = camera->viewportHeight;

    auto sky = qorkit::make<QORObject>(graphic(SKY));
    if (sky->visual) {
        sky->visual->set_anchor(kAnchorTopLeft);
        sky->visual->setSize(w, h);
    }
    // At ratio 0 the sky does not scroll with the camera, so one picture of viewport size covers
    // the whole climb.
    sky->set_scrollRatio(0);
    add(sky.get());

    auto city = qorkit::make<QORObject>();
    addAnchored(*city, graphic(CITY_LEFT), kAnchorBottomCentre, -350, 0);
    addAnchored(*city, graphic(CITY_RIGHT), kAnchorBottomCentre, 350, 0);
    city->setPosition(w / 2, 500);
    add(city.get());

    auto pavement = qorkit::make<QORObject>();
    pavement->setPosition(0, h);
    const Ref<qorkit::RefCounted> tile = graphic(PAVEMENT);
    for (double x = 0; x < w;) {
        QORVisual* v = addAnchored(*pavement, tile, kAnchorBottomLeft, x, 0);
        // A tile without a width would leave x where it is and the loop would not end.
        if (!v || v->get_width() <= 0) break;
        x += v->get_width();
    }
    add(pavement.get());

    _monster = qorkit::make<monster::Monster>(_save ? _save->monster : nullptr);
    _monster->setPosition(w / 2, MONSTER_Y);
    // The depths are set by hand so that the monster (100), the octopus (101) and the bear (102)
    // overlap in that order, with the speech bubble (2000) in front of them.
    _monster->set_autoZIndex(false);
    _monster->set_zIndex(100);
    add(_monster.get());

    _octopus = qorkit::make<QORObject>(graphic(OCTOPUS));
    _octopus->setPosition(_monster->get_position().x, _monster->get_position().y);
    _octopus->set_zIndex(101);
    if (_octopus->visual) _octopus->visual->set_anchor(kAnchorOrigin);
    add(_octopus.get());
    _bear = qorkit::make<QORObject>(graphic(BEAR));
    _bear->set_zIndex(102);
    if (_bear->visual) _bear->visual->set_anchor(kAnchorOrigin);
    _bear->setPosition(kHoldX, kHoldY);
    _octopus->addObject(_bear.get());
    play(*_octopus, "holding");
    play(*_bear, "grabbed");

    _speechBubble = qorkit::make<QORObject>(graphic(SPEECH_BUBBLE_LEFT));
    if (_speechBubble->visual) _speechBubble->visual->set_anchor(kAnchorLeftMiddle);
    _speechBubble->set_zIndex(2000);
    add(_speechBubble.get());
    // As a child of the bubble, the word moves, fades and scales with it. The positions given to
    // the pieces here are provisional: fitSpeechBubble() lays them out again once a word has
    // started.
    _speechBubble->addObject(_wordObject.get());
    _speechBubbleMiddle = qorkit::make<QORObject>(graphic(SPEECH_BUBBLE_MIDDLE));
    if (_speechBubbleMiddle->visual) _speechBubbleMiddle->visual->set_anchor(kAnchorLeftMiddle);
    _speechBubbleMiddle->setPosition(widthOf(*_speechBubble), 0);
    _speechBubble->addObject(_speechBubbleMiddle.get());
    _speechBubbleRight = qorkit::make<QORObject>(graphic(SPEECH_BUBBLE_RIGHT));
    if (_speechBubbleRight->visual) _speechBubbleRight->visual->set_anchor(kAnchorLeftMiddle);
    _speechBubbleRight->setPosition(widthOf(*_speechBubble) + widthOf(*_speechBubbleMiddle), 0);
    _speechBubble->addObject(_speechBubbleRight.get());

    // The first word makes a round of its own; the others go in pairs.
    WordList words = Utilities::filterProblemWords(createWordList(3, 2, 4, 5));
    // Without a word there is nothing to climb: ready() ends the game once it has been reported.
    if (words.empty()) return;
    Rounds rounds{{words.front()}};
    const WordList rest(words.begin() + 1, words.end());
    // The number of rounds is half the remaining words, rounded up: 4 words make 2 rounds, and 5
    // make 3, so an odd word still gets a place.
    if (!rest.empty())
        for (WordList& round : createRounds(rest, static_cast<int>(rest.size() + 1) / 2, 2))
            rounds.push_back(std::move(round));
    start(rounds);
}

void ClimbWorld::ready() {
    BlendSegmentAdventureBase::ready();
    // No rounds exist if build() returned early for want of words. Starting with an empty list
    // ends the game, and the return skips the music.
    if (!_rounds) {
        start({});
        return;
    }
    playMusic(MUSIC);
}

// Replaces the last round's options and tower. The options of all the round's words are appended
// to one list in word order, so the second word's floors stand on top of the first's. The tower
// must be built after that list is filled and before playRoundStart(), which measures it.
void ClimbWorld::startRound(const WordList& words, int type) {
    BlendSegmentAdventureBase::startRound(words, type);
    killGPCOptions(&_bubbles);
    _bubbles.clear();
    for (const Ref<phonics::WordData>& word : words)
        _bubbles = createViewsForGPCOptions(createGPCOptionsForWord(word, 3), type, std::move(_bubbles));
    if (_building) _building->kill();
    _building = createBuilding(_bubbles);
    _building->setPosition(camera->viewportWidth / 2, camera->viewportHeight - 60);
    add(_building.get());
    _monster->setPosition(_building->get_position().x, MONSTER_Y);
    _floorIndex = 0;
    // A choice from the last round must not count as already heard in the new tower.
    _selected = nullptr;
    if (!words.empty()) playRoundStart(_octopus, _bear, _speechBubble, words.front(), *_cameraController);
}

// Named for the screen listing: in a sounds round a window shows no letter to find it by.
Ref<QORObject> ClimbWorld::createObjectForGPCOption(const Ref<phonics::BaseView>& view) {
    view->name = "window";
    return view;
}

// Stacks the storeys upwards from the tower's own origin, so a goes from 0 to ever lower values.
// Storey 0 has no windows, and storey i carries the options of floors[i - 1]. The options become
// children of the tower: their positions are in its space and must be converted before they are
// compared with the monster's.
Ref<QORObject> ClimbWorld::createBuilding(const Options& floors) {
    auto tower = qorkit::make<QORObject>();
    double a = 0;
    for (std::size_t i = 0; i <= floors.size(); ++i) {
        const Ref<qorkit::RefCounted>& storey = _buildingGraphics[i == 0 ? 0 : (i % 2 == 1 ? 2 : 1)];
        QORVisual* v = addAnchored(*tower, storey, kAnchorBottomCentre, 0, a);
        const double sw = v ? v->get_width() : 0, sh = v ? v->get_height() : 0;
        if (i >= 1) {
            const auto& options = floors[i - 1];
            const std::size_t k = options.size();
            const double d = sw - 100;
            // A floor with a single option (too few GPCs combine with the word's) has no spacing to
            // divide: its one window stands in the middle.
            if (k == 1) Log::warn("a tower floor with a single option");
            // The windows spread over the storey's width less 100, centred on 0. A storey 500 wide
            // with three options gives d = 400 and e = 200, hence x = -200, 0 and 200.
            const double e = k > 1 ? d / static_cast<double>(k - 1) : 0;
            for (std::size_t j = 0; j < k; ++j) {
                const double x = k > 1 ? e * static_cast<double>(j) - d / 2 : 0;
                // The first option gets the left window, the last the right, and those between or
                // a lone one the middle.
                const std::size_t window = k == 1 ? 1 : (j == 0 ? 0 : (j == k - 1 ? 2 : 1));
                if (QORVisual* wv = tower->addVisual(_windowGraphics[window])) wv->setPosition(x, a - sh / 2);
                options[j]->setPosition(x, a - sh / 2 + 20);
                tower->addObject(options[j].get());
            }
        }
        a -= sh;
    }
    // Set 10 lower than the top storey's upper edge, so that the roof overlaps it.
    addAnchored(*tower, _buildingGraphics[3], kAnchorBottomCentre, 0, a + 10);
    return tower;
}

// The smallest y of the tower's bounds, which is its top edge because y grows downwards. Without a
// tower it is 0.
double ClimbWorld::towerTop() {
    if (!_building) return 0;
    qorkit::geom::QORRect bounds;
    return _building->getBounds(bounds).y;
}

// Moves the bear from the octopus's space into the world without a visible jump. Its world
// position has to be read while it is still a child, since removal cuts the link the conversion
// depends on. Does nothing if the bear is already free.
void ClimbWorld::releaseBear() {
    if (_bear->parent != _octopus.get()) return;
    QORVector2D at;
    _bear->getWorldPosition(at);
    _octopus->remove(_bear.get());
    _bear->setPosition(at.x, at.y);
    add(_bear.get());
}

// The reverse of releaseBear(). A free bear's own position is a world position, so it can be
// converted straight into the octopus's space. From then on the bear follows the octopus.
void ClimbWorld::holdBear() {
    if (_bear->parent == _octopus.get()) return;
    QORVector2D at;
    _octopus->convertWorldToLocal(_bear->get_position(), at);
    remove(_bear.get());
    _bear->setPosition(at.x, at.y);
    _octopus->addObject(_bear.get());
}

// Puts the bear on the tower's top, then queues the whole scene as a script: the monster drops in,
// the octopus takes the bear, the word is shown and the camera returns to the monster. bx and by
// are fixed now, whereas the code inside exec() reads positions when its step is reached.
void ClimbWorld::playRoundStart(const Ref<QORObject>& octopus, const Ref<QORObject>& bear,
                                const Ref<QORObject>& speechBubble, const Ref<phonics::WordData>& word,
                                world::CameraController& cameraController) {
    speechBubble->set_alpha(0);
    // While this is false and a cut-scene plays, update() leaves the octopus and the bubble alone;
    // otherwise it would pull them to the margin against the script.
    _movingAside = false;
    releaseBear();
    const double bx = _building->get_position().x, by = towerTop() + 20;
    bear->setPosition(bx, by);
    octopus->setPosition(bx, by);
    speechBubble->setPosition(bx + 50, by - 25);
    play(*bear, "happy");

    Ref<monster::Monster> monster = _monster;
    Ref<world::CameraController> controller(&cameraController);
    const double towerX = bx;
    auto script = qorkit::make<qorkit::QORScript>();
    script->exec([this, monster, controller] {
        const QORVector2D at(monster->get_position().x, monster->get_position().y);
        controller->setPosition(at, 0.5);
        monster->set_facing(4);
        // Starts half a screen above its place, so that the animation below drops it in with a
        // bounce.
        monster->setPosition(at.x, at.y - camera->viewportHeight / 2);
        qorkit::QORObjectAnim(monster->animate(1, 0, QOREasing::bounceEaseOut))
            .position(at.x, at.y)
            .end([monster] { play(*monster, "bounce"); });
    });
    script->wait(0.8);
    if (Audio::bounceSFX()) script->playSound(Audio::bounceSFX());
    script->wait(1);
    script->exec([bear, controller] { controller->setPosition(bear->get_position(), 0.5); });
    script->targetObject(octopus).position(bx - 500, by - 300).animate(1).position(bx - 190, by - 145).wait();
    script->playAnim("grab");
    // The bear is pulled up into the octopus's hold wherever the octopus came to stop (below the HUD).
    script->targetObject(bear).wait(0.4).exec([this] {
        QORVector2D hold;
        _octopus->convertLocalToWorld(QORVector2D(kHoldX, kHoldY), hold);
        qorkit::QORObjectAnim(_bear->animate(0.5)).position(hold.x, hold.y).end();
    });
    script->wait(0.2).playAnim("grabbed").wait(0.5);
    // The pull lasts 0.5 s and the waits since it began add up to 0.7 s, so the bear has finished
    // moving when holdBear() makes it the octopus's child.
    script->playSound(Narr::getPath(NARR_CAPTURED)).exec([this] { holdBear(); }).wait();
    script->playSound(Narr::getPath(NARR_MAKE_THE_WORD)).wait();
    script->targetObject(speechBubble).position(bx - 90, by - 150).animate(0.3).alpha(1).end();
    // startWord() has to come first, because fitSpeechBubble() measures the bubbles of the word on
    // show.
    script->exec([this, word] {
        startWord(word);
        fitSpeechBubble();
    });
    if (Ref<nme::media::Sound> sound = word ? word->get_sound() : nullptr) script->playSound(sound).wait();
    script->playSound(Narr::getPath(NARR_CLIMB_THE_TOWER)).wait(-1);
    // The octopus and the word go to the margin during the last pan, not over the tower's top floor.
    script->exec([this, monster, controller, towerX] {
        // With _movingAside set, update() takes over the octopus and the bubble although the
        // cut-scene is still playing.
        controller->setPosition(QORVector2D(towerX, monster->get_position().y - 200), 1);
        _movingAside = true;
    });
    script->wait(1);
    // In a round of type 0 this raises _blendingTipRunning before the cut-scene is over, so input
    // stays closed until the tip has run.
    script->exec([this] { blendingTip(); });
    playCutscene(script);
}

// Stretches the middle piece to the word's width and shrinks the whole bubble if it is too wide
// for the margin. With end pieces 30 wide and a word of 120, the word is centred at 90, the right
// end starts at 150 and the total of 180 fits the 186 allowed. A word of 250 makes 310, so the
// scale becomes 0.6.
void ClimbWorld::fitSpeechBubble() {
    qorkit::geom::QORRect bounds;
    double w = _wordObject->getBounds(bounds, true).width;
    if (!std::isfinite(w)) w = 0;  // a word without bubbles has no width to fit
    const double left = widthOf(*_speechBubble), right = widthOf(*_speechBubbleRight);
    _wordObject->setPosition(std::abs(w) / 2 + left, 0);
    _speechBubbleRight->setPosition(w + right, 0);
    _speechBubbleMiddle->setPosition(60, 0);
    if (_speechBubbleMiddle->visual)
        _speechBubbleMiddle->visual->setSize(w, _speechBubbleRight->visual ? _speechBubbleRight->visual->get_height() : 0);
    _speechBubbleMiddle->set_zIndex(-1);
    // Whole, the bubble fits the margin beside the tower.
    const double total = left + std::abs(w) + right;
    const double scale = total > kSideWidth ? kSideWidth / total : 1;
    _speechBubble->setScale(scale, scale);
}

// The pointer is converted to world space before the camera moves, so hits are tested against the
// view the player pressed on. The camera's own step comes after the input, and the HUD check last,
// because it depends on where the camera ended up.
void ClimbWorld::update(double dt) {
    BlendSegmentAdventureBase::update(dt);
    qorkit::input::QORPointer* pointer = QORInput::pointer();
    const bool justDown = pointer->get_justDown();
    camera->viewportToWorld(*pointer->position, _pointerPos);
    if (!complete && _building) {
        const bool cutscene = get_cutscenePlaying();
        if (!cutscene || _movingAside) {
            // World y of the view's upper edge. Adding it turns the margin's screen heights into
            // world positions: with the camera at 0 and a viewport 768 high, top is -384 and the
            // bubble stands at -44.
            const double top = camera->get_position().y - camera->viewportHeight / 2;
            _speechBubble->setPosition(kSideBubbleX, top + kSideBubbleY);
            // Begun again on each such frame with a 0.2 s run, so the octopus trails the camera
            // smoothly while its target bobs 8 points up and down.
            qorkit::QORObjectAnim(_octopus->animate(0.2))
                .position(kSideOctopusX, top + kSideOctopusY + 8 * std::sin(kTwoPi * Game::time()))
                .scale(kSideOctopusScale, kSideOctopusScale)
                .end();
        }
        if (!cutscene) {
            _cameraController->chase(_building->get_position().x, _monster->get_position().y - 200,
                                     utils::StepScale::fraction(CAMERA_CHASE, dt));
        }
        if (!_transitioning && !_blendingTipRunning && !cutscene) {
            // A press on the bubble, the bear or the octopus repeats the word. The return keeps
            // the same press from also choosing a window behind them.
            if (justDown && _word &&
                (_speechBubble->hitTest(_pointerPos, true) || _bear->hitTest(_pointerPos, true) ||
                 _octopus->hitTest(_pointerPos, true))) {
                wordReminder(_word);
                return;
            }
            handleInput(justDown);
        }
    }
    _cameraController->update(dt);
    // The cut-scenes' flights and pans are laid out around the tower; the HUD stays on top of them.
    if (get_cutscenePlaying()) keepOctopusBelowHUD();
}

// Pushes the octopus down when its outline would reach the HUD, and does not lift it. The bounds
// go from world to viewport space, where the HUD pieces are compared, so the camera's transforms
// must be brought up to date after its move.
void ClimbWorld::keepOctopusBelowHUD() {
    using qorkit::geom::QORRect;
    camera->updateTransforms();
    QORRect bounds;
    _octopus->getBoundsInternal(bounds, true, QORObject::SPACE_WORLD);
    QORVector2D top, bottom;
    camera->worldToViewport(QORVector2D(bounds.x, bounds.y), top);
    camera->worldToViewport(QORVector2D(bounds.x + bounds.width, bounds.y + bounds.height), bottom);
    const double below = ui->clearTopBelowPieces(QORRect(top.x, top.y, bottom.x - top.x, bottom.y - top.y), kHUDGap);
    if (below <= top.y) return;
    const QORVector2D& at = _octopus->get_position();
    // The shift was measured in viewport points, so it is divided by the zoom: 30 points at zoom
    // 0.5 are 60 world units.
    _octopus->setPosition(at.x, at.y + (below - top.y) / camera->get_zoom());
}

// Tests the current floor's options alone. In a round of type 0 an option is said before it can be
// chosen by touch: the first touch says and selects it, and a second one answers. With a mouse,
// hovering says it and a click answers. In other rounds the first press answers at once.
void ClimbWorld::handleInput(bool justDown) {
    if (_floorIndex < 0 || _floorIndex >= static_cast<int>(_bubbles.size())) return;
    const bool touch = QORInput::get_isTouch();
    const bool down = QORInput::pointer()->get_down();
    bool press = justDown;
    // A copy: answering may start the next round, which replaces the floors.
    const std::vector<Ref<QORObject>> floor = _bubbles[static_cast<std::size_t>(_floorIndex)];
    for (const Ref<QORObject>& option : floor) {
        if (!option->hitTest(_pointerPos)) continue;
        auto* view = dynamic_cast<phonics::BaseView*>(option.get());
        if (_roundType == 0 && option.get() != _selected) {
            if (touch) {
                if (down && view) {
                    view->say(true);
                    _selected = option.get();
                }
                // The touch that made the option speak is used up and must not answer as well.
                press = false;
                continue;
            }
            if (view) view->say(true);
            _selected = option.get();
        }
        if (press) {
            answer(*option);
            return;
        }
    }
}

// Judges the option first, then lets the monster jump to it either way; the callback brings the
// advance or the fall once it has landed.
void ClimbWorld::answer(QORObject& option) {
    auto* view = dynamic_cast<phonics::BaseView*>(&option);
    const bool correct = isCorrectGPC(view ? qorkit::cast<phonics::GPCData>(view->data) : nullptr);
    // Credits or marks down the GPC the word asked for, not the one pressed. This is done before
    // the jump, since its callbacks move on to another GPC.
    if (_save && _word && _gpcIndex < static_cast<int>(_word->gpcs().size()))
        _save->attemptedGPC(_word->gpcs()[static_cast<std::size_t>(_gpcIndex)], correct);
    if (correct) jumpToBubble(option, [this] { completeGPC(); });
    else jumpToBubble(option, [this] { restartWord(); });
}

// Closes input through _transitioning until the callback clears it, as completeGPC() and
// restartWord() do. A callback that failed to do so would leave the tower dead to presses.
void ClimbWorld::jumpToBubble(QORObject& option, Callback onComplete) {
    _transitioning = true;
    Audio::bounce();
    _building->convertLocalToWorld(option.get_position(), _temp);
    _temp.y += 50;
    const QORVector2D& at = _monster->get_position();
    // Leans the monster by 0.3 of the angle between straight up and its path. A target straight
    // above gives 0; one 100 to the right and 100 up is 45 degrees off, so the lean is 13.5
    // degrees.
    _monster->set_rotation((std::atan2(at.y - _temp.y, at.x - _temp.x) - kTwoPi / 4) * 0.3);
    qorkit::QORObjectAnim(_monster->animate(0.3)).position(_temp.x, _temp.y).end(std::move(onComplete));
}

void ClimbWorld::completeGPC() {
    _monster->set_rotation(0);
    _transitioning = false;
    // Raised before the base class is told, because completeWord() and completeRound() work from
    // this index. On the last floor it stays put and so remains a valid index.
    if (_floorIndex < static_cast<int>(_bubbles.size()) - 1) ++_floorIndex;
    Audio::collect();
    BlendSegmentAdventureBase::completeGPC();
    // A _gpcIndex of 0 after a right answer means a new word has begun, so the tip waits longer.
    if (!_completed) blendingTip(_gpcIndex == 0 ? 3.5 : 0);
}

void ClimbWorld::restartWord() {
    _monster->set_rotation(0);
    _transitioning = false;
    Audio::fall();
    // Back to the word's first floor, which is not always the tower's. If the first word had 3
    // GPCs and the mistake is on the third of the second, 5 - 2 gives floor 3. _gpcIndex must be
    // read before the base class restarts the word.
    _floorIndex -= _gpcIndex;
    BlendSegmentAdventureBase::restartWord();
    blendingTip(3.5);
    double y = MONSTER_Y;
    // Above the first floor the monster lands on the last floor of the word before, at the same 50
    // below an option that jumpToBubble() uses; otherwise it drops to its starting height.
    if (_floorIndex > 0 && _floorIndex <= static_cast<int>(_bubbles.size()) &&
        !_bubbles[static_cast<std::size_t>(_floorIndex - 1)].empty()) {
        const QORObject& below = *_bubbles[static_cast<std::size_t>(_floorIndex - 1)].front();
        y = _building->convertLocalToWorld(below.get_position(), _temp).y + 50;
    }
    qorkit::QORObjectAnim(_monster->animate(0.5, 0, QOREasing::quadraticEaseIn))
        .position(_monster->get_position().x, y)
        .end();
}

// Fades out the options below the current floor. They leave the world but stay in _bubbles, since
// restartWord() still reads their positions to find where the monster lands.
void ClimbWorld::completeWord() {
    BlendSegmentAdventureBase::completeWord();
    for (int f = 0; f < _floorIndex && f < static_cast<int>(_bubbles.size()); ++f)
        for (const Ref<QORObject>& option : _bubbles[static_cast<std::size_t>(f)]) {
            // Already removed when an earlier word was completed.
            if (!option->world) continue;
            Ref<QORObject> keep = option;
            qorkit::QORObjectAnim(option->animate(0.3)).alpha(0).end([keep] { keep->kill(); });
        }
}

void ClimbWorld::completeRound() {
    BlendSegmentAdventureBase::completeRound();
    _floorIndex = 0;
    _speechBubble->set_alpha(0);
    playRoundComplete(_building, _monster, _octopus, _bear, [this] { nextRound(); });
}

// Plays the rescue and hands onComplete to the cut-scene, so the next round waits for its end. The
// tower's place and top are read before the script starts, while the tower still stands.
void ClimbWorld::playRoundComplete(const Ref<QORObject>& building, const Ref<monster::Monster>& monster,
                                   const Ref<QORObject>& octopus, const Ref<QORObject>& bear, Callback onComplete) {
    const double x = building->get_position().x, top = towerTop();
    _movingAside = false;
    Ref<world::CameraController> controller = _cameraController;
    auto script = qorkit::make<qorkit::QORScript>();
    script->targetObject(monster).animate(0.3).position(x + 60, top + 30).wait();
    script->exec([monster] {
        monster->set_facing(4);
        play(*monster, "victory");
    });
    script->targetObject(octopus).animate(0.3).position(x - 120, top - 20).wait();
    script->exec([this, bear, controller, x] {
        // The bear must be off the octopus before it is knocked away, or it would fly off with it.
        releaseBear();
        controller->setPosition(QORVector2D(x, bear->get_position().y), 1);
    });
    script->targetObject(octopus).playAnim("surprise");
    script->targetObject(bear).playAnim("punch").wait(0.1);
    if (Audio::bounceSFX()) script->playSound(Audio::bounceSFX());
    // The spin is one full turn, so the octopus ends at the angle it began with.
    script->targetObject(octopus).animate(0.7, 0, QOREasing::linearEaseNone).moveBy(-600, -200).rotateBy(kTwoPi).end();
    script->wait(2);
    script->exec([this] { presentCongratulations(nullptr); });
    script->wait(3);
    playCutscene(script, std::move(onComplete));
}

void ClimbWorld::completeGame() {
    BlendSegmentAdventureBase::completeGame();
    completed();
}

void ClimbWorld::wordReminder(const Ref<phonics::WordData>& word) {
    _word = word;
    _transitioning = true;
    // The children are gathered into a list first, so that both loops below can go through them by
    // index.
    std::vector<QORObject*> bubbles;
    _wordObject->children->each([&](QORObject* child) { bubbles.push_back(child); });
    for (QORObject* bubble : bubbles) qorkit::QORObjectAnim(bubble->animate(0.3)).alpha(0).end();
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        bubbles[i]->set_scale(QORVector2D(0.5, 0.5));
        // The bubbles return one after another: the first after 0.1 s, the second after 0.2 s and
        // so on.
        qorkit::QORObjectAnim(bubbles[i]->animate(0.3, 0.1 * static_cast<double>(i + 1))).scale(1, 1).alpha(1).end();
    }
    announceCurrentWord([this] { finishedAnnouncing(); });
}

// Says the current floor's options in turn and keeps input closed meanwhile. The early returns
// come before the flag is raised; leaving after that without running the script would keep input
// shut.
void ClimbWorld::blendingTip(std::optional<double> delay) {
    // Half a second is added to whatever is asked: no delay or 0 gives 0.5 s, and 3.5 gives 4 s.
    const double d = delay ? *delay + 0.5 : 0.5;
    if (_roundType != 0) return;
    if (_floorIndex < 0 || _floorIndex >= static_cast<int>(_bubbles.size())) return;
    _blendingTipRunning = true;
    _cameraController->chase(_building->get_position().x, _monster->get_position().y - 200, CAMERA_CHASE);
    auto script = qorkit::make<qorkit::QORScript>();
    script->wait(d);
    for (const Ref<QORObject>& option : _bubbles[static_cast<std::size_t>(_floorIndex)]) {
        // The captured reference keeps the option alive until its step, even if the floors have
        // been replaced by then.
        script->exec([option] {
            if (auto* view = dynamic_cast<phonics::BaseView*>(option.get())) view->say(false);
            option->set_scale(QORVector2D(1.2, 1.2));
            qorkit::QORObjectAnim(option->animate(0.25)).scale(1, 1).end();
        });
        script->wait(0.5);
    }
    if (Audio::goodSFX()) script->playSound(Audio::goodSFX());
    run(script, [this] { _blendingTipRunning = false; });
}

}  // namespace kqcore::games::climb
