/*
 * Runs a shooting game in which shots turn asteroids into pads and the ship collects those that
 * carry the target GPC. init builds fixed pools of shots, asteroids and pads, which are then
 * reused by moving them and changing their alpha, never by making new ones. Each frame update
 * scrolls the stars and calls step, which takes input, motion, hits and collecting in a fixed
 * order. The intro script leads the state from ship-in through instructions to play; a wrong pad
 * sends it back to instructions, and full progress ends the game with the time bonus.
 */
#include "kqcore/games/toyship/ToyShipWorld.h"

#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Game.h"
#include "kqcore/Narr.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/toyship/Pad.h"
#include "kqcore/games/toyship/ToyShipProperties.h"
#include "kqcore/games/utils/MingameUtils.h"
#include "kqcore/games/utils/StepScale.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/ui/Timer.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/IntroWorldBase.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/display/IBitmap.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/input/QORTouch.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORUIEvent.h"

#include <algorithm>
#include <cmath>

namespace kqcore::games::toyship {

using qorkit::Dynamic;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::helpers::QORArrayUtils;
using qorkit::input::QORInput;
using utils::StepScale;

namespace {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<ToyShipWorld>(ToyShipWorld::kClassName,
                                                                  AdventureWorldBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<Dynamic>&) {
                              return Dynamic(ToyShipWorld::DATA());
                          }));

double random() { return qorkit::Random::current().next(); }

// A missing library gives a null picture, and the object is then made without one; that is why the
// code checks visual before using it.
Ref<qorkit::RefCounted> graphic(qorkit::assets::QORAssetLibrary* library, const std::string& name) {
    return library ? library->getGraphic(name) : nullptr;
}

Ref<QORObject> named(const char* name, const Ref<qorkit::RefCounted>& picture) {
    auto object = qorkit::make<QORObject>();
    object->name = name;
    if (picture) object->addVisual(picture);
    return object;
}

// A field that is absent or not a number counts as 0, which leaves the asteroid without that part
// of its motion.
double asteroidValue(QORObject& asteroid, const char* field) {
    const Dynamic v = asteroid.get_metadata().get("asteroidData").get(field);
    return v.isNumber() ? v.asFloat() : 0;
}

void setAsteroidValue(QORObject& asteroid, const char* field, double value) {
    asteroid.get_metadata().get("asteroidData").set(field, Dynamic(value));
}

}  // namespace

const std::vector<std::string>& ToyShipWorld::METEOR_TYPES() {
    static const std::vector<std::string> types{"kqgames.toyship.meteorGreen", "kqgames.toyship.meteorBlue",
                                                "kqgames.toyship.meteorEye", "kqgames.toyship.meteorPurple",
                                                "kqgames.toyship.meteorYellow"};
    return types;
}

const Ref<minigame::GameData>& ToyShipWorld::DATA() {
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("toyship", kClassName, std::optional<std::string>(ToyShipProperties::kClassName),
                               std::optional<std::string>(ICON));
    return data;
}

ToyShipWorld::ToyShipWorld() = default;
ToyShipWorld::~ToyShipWorld() = default;

void ToyShipWorld::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                        const Ref<minigame::AdventureProperties>& properties) {
    blastSFX = QORAssets::getSound(std::string(BLAST));
    explosionSFX = QORAssets::getSound(std::string(EXPLOSION));
    crashSFX = QORAssets::getSound(std::string(CRASH));
    collectSFX = QORAssets::getSound(std::string(COLLECT));
    AdventureWorldBase::init(save, goals, properties);
    playMusic(MUSIC);
    setViewportToFitScreen();
    ui->showStarCounter(false);
    const double w = camera->viewportWidth, h = camera->viewportHeight;

    timer = qorkit::make<ui::Timer>(40.0);
    add(timer.get());
    timer->setPosition(w - 52, (timer->visual ? timer->visual->get_height() * 0.5 : 40) + 12);
    timer->set_zIndex(10001);
    timer->duration = 90;
    timer->reset();

    auto plateDrawing = qorkit::make<qorkit::sys::flash::Draw>(0);
    plateDrawing->fillColor(0x5EA6C8, 1).capsule(350, 50);
    auto plate = qorkit::make<QORObject>(plateDrawing);
    if (plate->visual) plate->visual->set_anchor(9);
    add(plate.get());
    plate->setPosition(w / 2, 54);
    plate->set_zIndex(10000);
    _scoreDisplay = qorkit::make<qorkit::text::QORText>(std::optional<std::string>("Score: 0"), Ref<qorkit::text::IFont>(Content::primaryFont()), 30.0);
    if (_scoreDisplay->visual) _scoreDisplay->visual->set_anchor(9);
    _scoreDisplay->setPosition(w / 2 - 100, 54);
    _scoreDisplay->set_textAlign(0);
    _scoreDisplay->set_zIndex(10000);
    add(_scoreDisplay.get());

    Ref<qorkit::RefCounted> stars = QORAssets::getGraphic(std::string(STARS));
    const auto* bitmap = dynamic_cast<const qorkit::display::IBitmap*>(stars.get());
    const double tileHeight = bitmap && bitmap->get_height() > 0 ? bitmap->get_height() : h;
    // The wrap distance is a whole number of tiles, so the star pattern meets itself when a layer
    // jumps back. A tile 256 high in a view 600 high gives 3 tiles, or 768. Without a usable
    // bitmap the view height stands in for the tile.
    _starWrapY = tileHeight * std::ceil(h / tileHeight);
    for (int i = 0; i < 2; ++i) {
        Ref<QORObject> layer = createStarsLayer(w, 2 * h, stars);
        layer->set_zIndex(-5);
        add(layer.get());
        _starLayers.push_back(layer);
    }

    ui->set_progress(0);
    set_backgroundColor(0);
    _gfxLibrary = QORAssets::getLibrary(LIBRARY);
    _cameraController = qorkit::make<world::CameraController>(camera.get());
    auto* library = _gfxLibrary.get();

    // Named before their pictures are added, whose nodes take the names (the screen listing's).
    _ship = named("ship", graphic(library, SHIP));
    _ship->setScale(0.75);
    add(_ship.get());
    _ship->setPosition(w / 2, 450);

    _leftpanel = qorkit::make<QORObject>(graphic(library, LEFT_CONSOLE));
    if (_leftpanel->visual) _leftpanel->visual->set_anchor(0);
    add(_leftpanel.get());
    _leftpanel->setPosition(_leftPanelX, _panelYPosition);
    _leftpanel->set_zIndex(9997);
    _rightpanel = qorkit::make<QORObject>(graphic(library, RIGHT_CONSOLE));
    if (_rightpanel->visual) _rightpanel->visual->set_anchor(0);
    add(_rightpanel.get());
    _rightpanel->setPosition(w - _rightPanelX, _panelYPosition);
    _rightpanel->set_zIndex(9997);
    _buttonLeftRight = named("joystick", graphic(library, STICK));
    if (_buttonLeftRight->visual) _buttonLeftRight->visual->set_anchor(0);
    _leftpanel->addObject(_buttonLeftRight.get());
    _buttonLeftRight->setPosition(0, 30);
    _buttonLeftRight->setScale(_buttonScale);
    _buttonFire = named("fire button", graphic(library, BUTTON));
    if (_buttonFire->visual) _buttonFire->visual->setScale(_buttonScale, _buttonScale);
    _rightpanel->addObject(_buttonFire.get());
    _buttonFire->setPosition(20, 0);

    // The shots form a ring that up() walks through. They wait far outside the view until they are
    // first fired.
    for (int i = 0; i < _maxShots; ++i) {
        auto shot = qorkit::make<QORObject>(graphic(library, LASER));
        add(shot.get());
        shot->setScale(0.5);
        shot->setPosition(-1000, -1000);
        _shots.push_back(shot);
    }
    for (int i = 0; i < _maxAsteroids; ++i) {
        // The factor 5 must match the length of METEOR_TYPES: the floor then gives an index from 0
        // to 4.
        const std::string& type = METEOR_TYPES()[static_cast<std::size_t>(std::floor(random() * 5))];
        auto asteroid = qorkit::make<QORObject>(graphic(library, type));
        asteroid->setScale(1 + random() * 0.2);
        add(asteroid.get());
        const double x = random() * w;
        asteroid->setPosition(x, random() * _asteroidLowestPoint);
        double speedX = _asteroidLowestSpeed + random() * (_asteroidHighestSpeed - _asteroidLowestSpeed);
        const double rotation = random() * 0.01 - 0.005;
        if (random() < 0.5) speedX = -speedX;
        // The motion lives in the object's metadata, where updateAsteroids reads it every frame
        // and restartAsteroid changes it. speedY starts at 0 and is not changed later, so
        // asteroids only drift sideways.
        asteroid->get_metadata().set("asteroidData", Dynamic::object({{"speedX", speedX},
                                                                      {"speedY", 0.0},
                                                                      {"rotation", rotation},
                                                                      {"graphic", type}}));
        _asteroids.push_back(asteroid);
    }

    _monster = qorkit::make<monster::Monster>(save && save->monster ? save->monster
                                                                    : qorkit::make<monster::MonsterData>());
    // The monster itself is kept far out of view; it serves here as the source of the two arms,
    // both taken from the left one, with the right arm mirrored.
    _monster->setPosition(-9999999, -99999999);
    add(_monster.get());
    leftArm = utils::MingameUtils::getMonsterArmLeft(*_monster);
    leftArm->setScale(10);
    add(leftArm.get());
    leftArm->setPosition(20, h);
    leftArm->set_zIndex(9999);
    rightArm = utils::MingameUtils::getMonsterArmLeft(*_monster);
    rightArm->setScale(10);
    rightArm->set_flipHorizontal(true);
    add(rightArm.get());
    rightArm->setPosition(w - 20, h);
    rightArm->set_zIndex(9999);
    // With a mouse the panels and arms are made transparent, not left out, because the update
    // methods go on reading and moving them.
    if (!touchLayout())
        for (QORObject* o : {_leftpanel.get(), _rightpanel.get(), leftArm.get(), rightArm.get()}) o->set_alpha(0);

    gpcSet = getGPCs();
    for (int i = 0; i < 10; ++i) {
        auto pad = qorkit::make<Pad>(library);
        pad->set_zIndex(5);
        add(pad.get());
        pad->setPosition(-1000, -1000);
        _pads.push_back(pad);
    }
    setPads();
    set_state(STATE_SHIP_IN);
    // The script's last step switches to play, and the timer is started by the callback, so the
    // time spent on the intro does not count against the bonus.
    playCutscene(intro(true), [this] { timer->start(); });
}

bool ToyShipWorld::touchLayout() const { return QORInput::get_isTouch() || fakeTouch; }

Ref<QORObject> ToyShipWorld::createStarsLayer(double width, double height, const Ref<qorkit::RefCounted>& bitmap) {
    return world::IntroWorldBase::createStarsLayer(bitmap, width, height);
}

// Draws the options and also sets correct, the target that the rest of the game asks for. The
// target is read as the last entry, so this must happen before the shuffle, and the list must not
// be empty.
AdventureWorldBase::GPCList ToyShipWorld::getGPCs(int count) {
    GPCList set = utils::MingameUtils::getGPCOptions(_targetGPCs, _otherGPCsPriority, count);
    correct = set.back();
    QORArrayUtils::randomise(set);
    return set;
}

// Even pads carry the target and odd ones a distractor, so ten pads split five and five. Pads are
// dropped in index order, which makes the two kinds alternate. The target is not drawn again after
// a wrong pad, so the repeated instructions name the same one.
void ToyShipWorld::setPads() {
    gpcSet = getGPCs();
    for (std::size_t i = 0; i < _pads.size(); ++i) {
        if (i % 2 == 0) {
            _pads[i]->setAsTarget(correct);
        } else {
            _pads[i]->setAsNonTarget(gpcSet, correct);
            // Without a distractor an odd pad shows the target too, and collecting it is right.
            _pads[i]->setIfCorrect(correct);
        }
    }
}

std::string ToyShipWorld::scoreText() const {
    std::string text = "Score: " + std::to_string(_showAccumulatingScore);
    if (shownChain() == 0) return text;
    static const char* const suffixes[] = {" chains!", " X", " X !", " X !!", " X !!!"};
    // The early return above keeps the chain at 2 or more, so the index cannot go below 0. A chain
    // of 2 reads "2 chains!", 3 takes index 1, and 6 or more all take the last entry: a chain of 9
    // gives min(9, 6) - 2 = 4.
    return text + "   " + std::to_string(_chainCounter) + suffixes[std::min(_chainCounter, 6) - 2];
}

// The chain the score line names: none below two, nor once the game is over.
int ToyShipWorld::shownChain() const { return _chainCounter < 2 || state == STATE_FINISHED ? 0 : _chainCounter; }

// The line is laid out again only when what it says changes, not every frame.
void ToyShipWorld::updateScoreDisplay() {
    const int chain = shownChain();
    if (_showAccumulatingScore == _displayedScore && chain == _displayedChain) return;
    _displayedScore = _showAccumulatingScore;
    _displayedChain = chain;
    _scoreDisplay->set_text(scoreText());
}

void ToyShipWorld::update(double dt) {
    AdventureWorldBase::update(dt);
    _cameraController->update(dt);
    _cameraController->viewportToWorld(*QORInput::pointer()->position, worldInputPosition);
    const double s = _showAccumulatingScore;
    // The shown score closes part of the gap each frame and is rounded half up. With a fraction of
    // one half, 0 heading for 100 goes 50, 75, 88, 94, 97, 99, 100; a plain floor would stick at
    // 99.
    _showAccumulatingScore = static_cast<int>(std::floor(s + (_score - s) * StepScale::fraction(0.5, dt) + 0.5));
    updateScoreDisplay();
    const double n = static_cast<double>(_starLayers.size());
    for (std::size_t i = 0; i < _starLayers.size(); ++i) {
        QORObject& layer = *_starLayers[i];
        // With two layers the first moves at twice _speed and the second at _speed, which gives
        // depth. A layer that has passed y 0 goes back by the wrap distance, and its index sets a
        // small sideways offset so the layers do not line up.
        layer.move(0, _speed * dt * n / static_cast<double>(i + 1));
        if (layer.get_position().y > 0) layer.setPosition(10 * static_cast<double>(i), -_starWrapY);
    }
    if (state == STATE_PLAY) updateGame(dt);
    else if (state == STATE_SHIP_IN || state == STATE_INSTRUCTIONS || state == STATE_FINISHED) updateIntro(dt);
}

// During the ship's entry, the instructions and the ending, everything keeps moving; only
// collecting is off here, while firing is held back by its own state checks.
void ToyShipWorld::updateIntro(double dt) { step(false, dt); }
void ToyShipWorld::updateGame(double dt) { step(true, dt); }

void ToyShipWorld::step(bool allowCollect, double dt) {
    updateInput(dt);
    // Alpha 1 marks a live shot. One that has hit something has alpha 0 and stays where it is
    // until the ring comes round to it.
    for (const Ref<QORObject>& shot : _shots)
        if (shot->get_alpha() == 1) shot->move(0, -400 * dt);
    // The arms must be placed before updatePanel: a press found there puts the right arm on the
    // fire button, and doing this afterwards would move it back within the same frame.
    updateArms();
    updateAsteroids(dt);
    updatePads(allowCollect, dt);
    updateShip(dt);
    updatePanel(dt);
}

void ToyShipWorld::updateInput(double dt) {
    // Three slots are always present, so the mouse can use the first and updatePanel can read up
    // to three touches without checking the size.
    _inputPositions.resize(3);
    if (!touchLayout()) {
        _inputPositions[0] = worldInputPosition;
        _inputTouches = 0;
        const double x = _ship->get_position().x;
        // The ship eases towards the pointer and does not jump to it: with a fraction of 0.05 and
        // the pointer 200 to the right, it moves 10.
        _ship->setPosition(x + (worldInputPosition.x - x) * StepScale::fraction(0.05, dt), _ship->get_position().y);
        // This path calls up() directly, not through pressedUp(), so it has to test for the play
        // state itself.
        if (QORInput::pointer()->get_justDown() && state == STATE_PLAY) {
            auto event = qorkit::make<qorkit::ui::QORUIEvent>();
            event->target = _buttonFire.get();
            up(event.get());
        }
        return;
    }
    qorkit::input::QORTouch* touches = QORInput::touches();
    _inputTouches = touches ? touches->activeTouches : 0;
    // Touches after the third are ignored, and one without a position leaves its slot at the
    // earlier value.
    for (int k = 0; k < std::min(_inputTouches, 3); ++k)
        if (const qorkit::geom::QORVector2D* p = touches->position(k))
            _inputPositions[static_cast<std::size_t>(k)].set(p->x, p->y);
}

void ToyShipWorld::updatePanel(double dt) {
    const double w = camera->viewportWidth;
    // The button shrinks when a shot is fired and grows back as the reload runs down: with 0.4 s
    // left the scale is 0.8, and at the end it is 1.
    if (_ship->state == SHIP_RELOADING)
        _buttonFire->setScale(1 - 0.5 * (_reloadTime - _ship->get_timeInCurrentState()));
    const int stored = std::min(_inputTouches, 3);
    qorkit::input::QORTouch* touches = QORInput::touches();
    if (touches && (touches->down(0) || touches->down(1)) && _inputTouches > 0) {
        // The button is a child of the panel, so its place in the world is the sum of both
        // positions; this holds while the panel is neither scaled nor turned.
        const double fx = _rightpanel->get_position().x + _buttonFire->get_position().x;
        const double fy = _rightpanel->get_position().y + _buttonFire->get_position().y;
        for (int k = 0; k < stored; ++k) {
            const auto& p = _inputPositions[static_cast<std::size_t>(k)];
            // Two fingers on the button still fire one shot, because the first call puts the ship
            // into reloading and up() then turns the second away.
            if (std::hypot(p.x - fx, p.y - fy) < 60) {
                auto event = qorkit::make<qorkit::ui::QORUIEvent>();
                event->target = _buttonFire.get();
                pressedUp(event.get());
            }
        }
    }
    if (!touchLayout()) {
        for (QORObject* panel : {_leftpanel.get(), _rightpanel.get()}) {
            const double y = panel->get_position().y;
            panel->setPosition(panel == _leftpanel.get() ? 160 : w - 160, y + (800 - y) * StepScale::fraction(0.05, dt));
        }
        return;
    }
    if (_inputTouches == 0) {
        _buttonLeftRight->setPosition(_buttonLeftRight->get_position().x * StepScale::factor(0.8, dt),
                                      _buttonLeftRight->get_position().y);
    } else {
        // Starting from the panel's own position makes the offset 0 when no finger is on the left
        // part of the screen. If several are, the last one in the list steers.
        qorkit::geom::QORVector2D steer = _leftpanel->get_position();
        for (int k = 0; k < stored; ++k)
            if (_inputPositions[static_cast<std::size_t>(k)].x < 400) steer = _inputPositions[static_cast<std::size_t>(k)];
        double offset = std::clamp(steer.x - _leftpanel->get_position().x, static_cast<double>(-_range),
                                   static_cast<double>(_range));
        if (std::abs(offset) < _deadspot) offset = 0;
        _buttonLeftRight->setPosition(offset, _buttonLeftRight->get_position().y);
        // Only the side of the stick counts, not how far it is pushed: outside the dead spot an
        // offset of 20 speeds the ship up as much as one of 50.
        if (offset != 0) _velocity.x += (offset > 0 ? 1 : -1) * 3000 * dt;
    }
    for (QORObject* panel : {_leftpanel.get(), _rightpanel.get()}) {
        const double y = panel->get_position().y;
        panel->setPosition(panel == _leftpanel.get() ? _leftPanelX : w - _rightPanelX,
                           y + (_panelYPosition - y) * StepScale::fraction(0.5, dt));
    }
}

void ToyShipWorld::updateArms() {
    if (!touchLayout()) return;
    leftArm->setPosition(_leftpanel->get_position().x + _buttonLeftRight->get_position().x, _leftpanel->get_position().y);
    rightArm->setPosition(_rightpanel->get_position().x, _rightpanel->get_position().y);
}

void ToyShipWorld::updateShip(double dt) {
    const double w = camera->viewportWidth;
    if (_ship->get_timeInCurrentState() > _reloadTime) _ship->set_state(SHIP_READY);
    _ship->move(_velocity.x * dt, _velocity.y * dt);
    const double x = _ship->get_position().x;
    // The ship stays 100 from either edge, so in a view 800 wide x runs from 100 to 700; this also
    // limits a ship led by the mouse. Clearing the speed at the edge stops a held stick from
    // building up a push against it.
    if (x < 100 || x > w - 100) {
        _ship->setPosition(x < 100 ? 100 : w - 100, _ship->get_position().y);
        _velocity.x = 0;
    } else {
        _velocity.x *= StepScale::factor(0.65, dt);
    }
    _velocity.y *= StepScale::factor(0.65, dt);
}

// Touch presses come through here so that nothing is fired outside play.
void ToyShipWorld::pressedUp(qorkit::ui::QORUIEvent* event) {
    if (state == STATE_PLAY) up(event);
}

void ToyShipWorld::up(qorkit::ui::QORUIEvent*) {
    rightArm->setPosition(_rightpanel->get_position().x + _buttonFire->get_position().x,
                          _rightpanel->get_position().y + _buttonFire->get_position().y);
    // The ship's state is the reload lock: updateShip makes it ready again once the reload time
    // has passed, and presses before that are dropped, not queued.
    if (_ship->state != SHIP_READY) return;
    qorkit::audio::QORAudio::play(blastSFX);
    // The next shot in the ring is taken even if it is still flying, so the pool size limits how
    // many can be in the air.
    QORObject& shot = *_shots[static_cast<std::size_t>(_shotIndex)];
    shot.setPosition(_ship->get_position().x, _ship->get_position().y);
    shot.set_alpha(1);
    _shotIndex = (_shotIndex + 1) % _maxShots;
    _ship->set_state(SHIP_RELOADING);
}

// Reuses a hit asteroid with its picture and scale unchanged. It enters from the side it drifts
// away from: a speedX of 12 starts at x -100, and -12 starts 100 past the right edge. Both
// branches give a y from 100 to 300.
void ToyShipWorld::restartAsteroid(QORObject& asteroid) {
    const double w = camera->viewportWidth;
    double speedX = 5 + random() * 10;
    setAsteroidValue(asteroid, "rotation", random() * 0.01 - 0.005);
    if (random() < 0.5) speedX = -speedX;
    setAsteroidValue(asteroid, "speedX", speedX);
    if (speedX > 0) asteroid.setPosition(-100, 100 + random() * (300 - 100));
    else asteroid.setPosition(w + 100, 100 + random() * 200);
}

void ToyShipWorld::updateAsteroids(double dt) {
    const double w = camera->viewportWidth;
    for (const Ref<QORObject>& asteroid : _asteroids) {
        QORObject& a = *asteroid;
        // The size of the shot pool is part of the asteroids' speed: with four shots a speedX of
        // 10 drifts 40 a second, so changing _maxShots changes how fast they move and turn.
        for (const Ref<QORObject>& shot : _shots) {
            // The motion is taken once per shot of the pool, as the game was tuned with it.
            a.move(asteroidValue(a, "speedX") * dt, asteroidValue(a, "speedY") * dt);
            a.set_rotation(a.get_rotation() + StepScale::amount(asteroidValue(a, "rotation"), dt));
            if (shot->get_alpha() == 0) continue;
            const double speedX = asteroidValue(a, "speedX");
            const double width = a.visual ? a.visual->get_width() : 0;
            // An asteroid wraps once it is more than its own width past the edge: in a view 800
            // wide, one 60 wide drifting right goes from beyond 860 back to -60.
            if (speedX > 0 && w < a.get_position().x - width) a.setPosition(-width, a.get_position().y);
            else if (speedX < 0 && a.get_position().x + width < 0) a.setPosition(w + width, a.get_position().y);
            if (a.distanceTo(*shot) >= 50) continue;
            // Spending the shot at once keeps it from hitting another asteroid later in the same
            // pass.
            shot->set_alpha(0);
            qorkit::audio::QORAudio::play(explosionSFX);
            const bool padNear = std::any_of(_pads.begin(), _pads.end(),
                                             [&](const Ref<Pad>& pad) { return pad->distanceTo(a) < 60; });
            // A pad closer than 60 blocks a new one, so pads do not pile up; the shot is still
            // spent and the asteroid still restarts.
            if (!padNear) {
                Pad& pad = *_pads[static_cast<std::size_t>(_padIndex)];
                pad.setPosition(a.get_position().x, a.get_position().y);
                pad.set_alpha(1);
                _padIndex = (_padIndex + 1) % static_cast<int>(_pads.size());
            }
            restartAsteroid(a);
        }
    }
}

void ToyShipWorld::updatePads(bool allowCollect, double dt) {
    for (const Ref<Pad>& pad : _pads) pad->move(0, 50 * dt);
    if (!allowCollect) return;
    for (const Ref<Pad>& pad : _pads) {
        if (state != STATE_PLAY) return;  // a finished game or a wrong pad stops collecting
        // Alpha must be exactly 1, so a pad that has begun to fade after being collected cannot be
        // collected again.
        if (pad->get_alpha() != 1 || pad->distanceTo(*_ship) >= 50) continue;
        if (pad->correctPad) correctPadCollected(*pad);
        else incorrectPadCollected();
    }
}

void ToyShipWorld::correctPadCollected(Pad& pad) {
    const int c = _chainCounter;
    _chainCounter = c + 1;
    // The reward grows with the chain as it was before this pad: three right pads in a row give
    // 100, 200 and 300, or 600 in all.
    _score += 100 * (c + 1);
    qorkit::QORObjectAnim(pad.animate(0.25)).alpha(0).end();
    qorkit::audio::QORAudio::play(collectSFX);
    _progress += _progressAmount;
    ui->set_progress(_progress);
    attemptedGPC(correct, true);
    if (_progress >= 1) {
        // The state changes first, which makes the loop in updatePads stop and takes the chain off
        // the score line.
        set_state(STATE_FINISHED);
        playCutscene(showFinalScore(), [this] { gameComplete(); });
    }
}

void ToyShipWorld::incorrectPadCollected() {
    _chainCounter = 0;
    _progress -= _progressAmount;
    _cameraController->shake(0.02, 2);
    Audio::boom();
    qorkit::audio::QORAudio::play(crashSFX);
    for (const Ref<Pad>& pad : _pads) {
        Pad* p = pad.get();
        // All pads fade, not only the one that was hit. Once faded they are moved far away and
        // made opaque again, out of the ship's reach until they are dropped anew. The bare pointer
        // relies on _pads keeping the pad alive for the length of the animation.
        qorkit::QORObjectAnim(pad->animate(1)).alpha(0).end([p] {
            p->set_alpha(1);
            p->setPosition(-10000, -10000);
        });
    }
    // Progress cannot fall below empty: a wrong pad at the very start leaves it at 0.
    _progress = std::max(_progress, 0.0);
    ui->set_progress(_progress);
    attemptedGPC(correct, false);
    playCutscene(intro(false));
    // Set here as well as in the script, so collecting stops in this frame whenever the script's
    // first step runs.
    set_state(STATE_INSTRUCTIONS);
}

Ref<qorkit::QORScript> ToyShipWorld::intro(bool withShip) {
    const double w = camera->viewportWidth;
    auto script = qorkit::make<qorkit::QORScript>();
    if (withShip) {
        set_state(STATE_SHIP_IN);
        // The ship starts at y 900 and the animation lifts it by 450, which ends at 450, the
        // height it plays at. The position and state change while the script is being built; the
        // lift waits for the script to run.
        _ship->setPosition(w / 2, 900);
        QORObject* ship = _ship.get();
        script->exec([ship] { qorkit::QORObjectAnim(ship->animate(3)).moveBy(0, -450).end(); })
            .wait(1)
            .playSound(Narr::getPath(NARR_INTRO))
            .wait(0);
    }
    script->exec([this] { set_state(STATE_INSTRUCTIONS); })
        .wait(1.5)
        .playSound(Narr::getPath(NARR_INSTRUCTIONS))
        .wait(0);
    if (correct) script->playSound(correct->get_sound()).wait(0);
    script->playSound(Audio::goodSFX()).exec([this, w] {
        set_state(STATE_PLAY);
        // Centring the pointer keeps a mouse-led ship from drifting off to where the pointer was
        // left during the instructions.
        QORInput::pointer()->position->set(w / 2, 450);
    });
    return script;
}

Ref<qorkit::QORScript> ToyShipWorld::showFinalScore() {
    const double w = camera->viewportWidth;
    // The fill has to be read before the next line overwrites it, as the bonus comes from the part
    // left over: a timer filled to 0.25 gives 750, and a full one gives 0.
    const double filled = timer->get_filled();
    timer->set_filled(1);
    const int bonus = static_cast<int>(std::floor((1 - filled) * 1000 + 0.5));
    auto text = qorkit::make<qorkit::text::QORText>(std::optional<std::string>("Time Bonus = " + std::to_string(bonus)),
                                                    Ref<qorkit::text::IFont>(Content::primaryFont()), 30.0);
    if (text->visual) text->visual->set_anchor(9);
    text->setPosition(w / 2, 150);
    text->set_textAlign(2);
    text->set_zIndex(10001);
    Audio::fanfare();
    auto script = qorkit::make<qorkit::QORScript>();
    if (bonus > 0) {
        add(text.get());
        script->targetObject(text).scale(1.5, 1.5);
        script->animate(2).scale(1, 1).wait(1);
        script->animate(1).moveBy(0, -100).alpha(0).wait(1);
    }
    // A late finish earns no bonus; it never takes points away.
    script->exec([this, bonus] {
        // The bonus is added after its text has gone, and since update still runs in the finished
        // state, the shown score can count up to it.
        _score += std::max(bonus, 0);
        Audio::collect();
    });
    return script;
}

void ToyShipWorld::gameComplete() {
    // Without a running game or a save there is nothing to congratulate with, so the world
    // completes straight away.
    if (_kqGame && _save) _kqGame->presentCongratulations(_save->monster, [this] { completed(); });
    else completed();
}

void ToyShipWorld::attemptedGPC(const Ref<phonics::GPCData>& gpc, bool success) {
    if (_save && gpc) _save->attemptedGPC(gpc, success);
}

}  // namespace kqcore::games::toyship
