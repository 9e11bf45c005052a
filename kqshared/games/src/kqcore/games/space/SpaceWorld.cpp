/*
 * Drives the game from update: the background always scrolls, then the state chooses between
 * collectingStep, which brings in the rocks and reads the input, and bonusStep, which flies the
 * stars past. steerShuttle follows either one. pick judges the chosen rock and either restarts the
 * word or boosts the shuttle and completes the GPC; a completed word leads to the bonus, whose end
 * asks for the next round. _speed ties the parts together, since scrolling, rocks, speed lines and
 * the shuttle's shaking all depend on it.
 */
#include "kqcore/games/space/SpaceWorld.h"

#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/Game.h"
#include "kqcore/Narr.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/games/utils/StepScale.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/phonics/BaseView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/IntroWorldBase.h"
#include "kqcore/world/UIController.h"
#include "qorkit/display/IBitmap.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/support/QORRingPool.h"

#include <cmath>
#include <limits>

namespace kqcore::games::space {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::input::QORInput;

namespace {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<SpaceWorld>(SpaceWorld::kClassName,
                                                                BlendSegmentAdventureBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(SpaceWorld::DATA());
                          }));

double random() { return qorkit::Random::current().next(); }

}  // namespace

const Ref<minigame::GameData>& SpaceWorld::DATA() {
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("space", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

SpaceWorld::SpaceWorld() = default;
// Defined here, where QORRingPool is a complete type; the header only declares it.
SpaceWorld::~SpaceWorld() = default;

void SpaceWorld::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                      const Ref<minigame::AdventureProperties>& properties) {
    BlendSegmentAdventureBase::init(save, goals, properties);
    setViewportToFitScreen(600);
    // Read after the viewport is fitted, because the layout below is computed from these sizes.
    const double w = camera->viewportWidth, h = camera->viewportHeight;

    _stars = qorkit::make<qorkit::support::QORRingPool<QORObject>>(30);
    _stars->initWithFactory([] {
        auto star = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(STAR_IMAGE)));
        return star;
    });

    Ref<qorkit::RefCounted> starsBitmap = QORAssets::getGraphic(std::string(STARS));
    const auto* bitmap = dynamic_cast<const qorkit::display::IBitmap*>(starsBitmap.get());
    const double bw = bitmap && bitmap->get_width() > 0 ? bitmap->get_width() : w;
    // The screen width rounded up to whole bitmap widths: a 300 wide bitmap on an 800 wide screen
    // wraps at -900. Without a usable bitmap it is simply one screen width.
    _starWrapX = -(std::ceil(w / bw) * bw);
    for (int i = 0; i < 2; ++i) {
        Ref<QORObject> layer = world::IntroWorldBase::createStarsLayer(starsBitmap, 2 * w, h);
        layer->set_zIndex(-5);
        _starLayers.push_back(layer);
        add(layer.get());
    }

    for (int i = 1; i <= PLANET_COUNT; ++i) {
        auto planet =
            qorkit::make<QORObject>(QORAssets::getGraphic(std::string(PLANETS_BASE_PATH) + std::to_string(i) + ".png"));
        _planets.push_back(planet);
        // Left of the -200 limit in update, so the first update already moves each planet to a
        // random place on the right and gives it a speed.
        planet->setPosition(-1000, -1000);
        add(planet.get());
        const double s = 0.2 + 0.8 * random();
        planet->set_scale(qorkit::geom::QORVector2D(s, s));
        planet->set_zIndex(-1);
    }
    // Only made here; bonusStep adds them to the world and takes them out again.
    for (int i = 0; i < 10; ++i) _speedLines.push_back(qorkit::make<QORObject>(QORAssets::getGraphic(std::string(SPEED))));
    set_backgroundColor(0);

    _shuttle = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(SHUTTLE)));
    _shuttle->setPosition(100, h * 0.5);
    if (save && save->monster) {
        auto rider = qorkit::make<monster::MonsterVisual>(save->monster, 6);
        if (qorkit::display::QORVisual* visual = _shuttle->addVisual(rider)) {
            visual->setScale(0.7, 0.7);
            visual->setPosition(30, 0);
            visual->set_zIndex(-1);
        }
    }
    add(_shuttle.get());

    _beam = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(BEAM)));
    // Anchored at its near end, so that turning the beam swings the far end towards the rock and
    // leaves the other at the shuttle.
    if (_beam->visual) _beam->visual->set_anchor(7);  // middle-left
    _beam->setPosition(55, 15);
    _beam->set_alpha(0);
    // As a child of the shuttle the beam moves with it, and its (55, 15) is relative to the
    // shuttle. steerShuttle allows for that when it aims.
    _shuttle->addObject(_beam.get());

    _wordObject->setPosition(w * 0.5, h - 50);
    add(_wordObject.get());

    Rounds rounds;
    WordList words = createWordList(4, 2, 4, 5);
    rounds = createRounds(words, static_cast<int>(words.size()));
    // The rounds are copied into the callback, which may run after init has returned and its local
    // variable is gone.
    playIntro([this, rounds] { start(rounds, 2); });
}

void SpaceWorld::ready() {
    BlendSegmentAdventureBase::ready();
    playMusic(MUSIC);
}

// update skips collectingStep while a cutscene plays, so no rock can be picked during the
// narration.
void SpaceWorld::playIntro(Callback onComplete) {
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(Narr::getPath(NARR_INTRO)).wait(0);
    playCutscene(script, std::move(onComplete));
}

void SpaceWorld::startRound(const WordList& words, int type) {
    BlendSegmentAdventureBase::startRound(words, type);
    // An empty round starts no word, and front() on an empty list would be undefined.
    if (!words.empty()) startWord(words.front());
}

void SpaceWorld::startWord(const Ref<phonics::WordData>& word) {
    BlendSegmentAdventureBase::startWord(word);
    // _beamTarget and _currentActiveOption are raw pointers to rocks held by _gpcOptions. They are
    // cleared before the old sets are replaced, or they would point to objects that may be gone.
    killGPCOptions(_gpcOptions ? &*_gpcOptions : nullptr);
    _beamTarget = nullptr;
    _currentActiveOption = nullptr;
    _gpcOptions = createViewsForGPCOptions(createGPCOptionsForWord(word, 3), _roundType);
    resetGPCOptions(*_gpcOptions);
}

Ref<QORObject> SpaceWorld::createObjectForGPCOption(const Ref<phonics::BaseView>& view) {
    view->name = "rock";  // before its picture, whose node takes the name
    if (qorkit::display::QORVisual* rock = view->addVisual(QORAssets::getGraphic(std::string(ROCK), "level_cache"))) {
        rock->play("");
        rock->set_zIndex(-1);
    }
    return view;
}

// Brings the rocks of every set back to the right of the screen, not just those of the current
// GPC, so a restarted word finds its earlier sets in place too.
void SpaceWorld::resetGPCOptions(const Options& sets) {
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    for (const auto& set : sets) {
        const double n = static_cast<double>(set.size());
        for (std::size_t j = 0; j < set.size(); ++j) {
            QORObject& option = *set[j];
            option.set_alpha(1);
            if (!option.world) add(&option);
            // Spreads the set evenly over the height without touching the edges: three rocks on a
            // height of 600 stand at 150, 300 and 450.
            option.setPosition(w + 100, h / (n + 1) * static_cast<double>(j + 1));
            if (option.visual) option.visual->play("");
        }
    }
}

void SpaceWorld::restartWord() {
    BlendSegmentAdventureBase::restartWord();
    // The same rocks are used again, in the same order; only startWord makes new ones.
    if (_gpcOptions) resetGPCOptions(*_gpcOptions);
}

void SpaceWorld::update(double dt) {
    BlendSegmentAdventureBase::update(dt);
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    const double n = static_cast<double>(_starLayers.size());
    for (std::size_t i = 0; i < _starLayers.size(); ++i) {
        QORObject& layer = *_starLayers[i];
        const double k = static_cast<double>(i + 1);
        // The first layer moves fastest, which gives depth: with two layers and a speed of 50 they
        // move 100 and 50 a second.
        layer.setPosition(layer.get_position().x - _speed * dt * n / k, layer.get_position().y);
        if (layer.get_position().x < _starWrapX) layer.setPosition(0, -100 * k);
    }
    for (const Ref<QORObject>& planet : _planets) {
        // The planet's `state` field holds its own speed, added to the common one, so planets
        // drift at different rates.
        planet->setPosition(planet->get_position().x - (_speed + planet->state) * dt, planet->get_position().y);
        if (planet->get_position().x < -200) {
            // Places the planet between one and ten times w + 100, so that planets return at
            // scattered times: on an 800 wide screen between 900 and 9000.
            planet->setPosition((w + 100) * (1 + 9 * random()), random() * h);
            planet->state = static_cast<int>(MIN_PLANET_SPEED + (MAX_PLANET_SPEED - MIN_PLANET_SPEED) * random());
            const double s = 0.2 + 0.8 * random();
            planet->set_scale(qorkit::geom::QORVector2D(s, s));
        }
    }
    // After the game is complete the background still scrolls, but the shuttle and rocks no longer
    // react.
    if (complete) return;
    // A cutscene holds back collecting only; the bonus and the steering below carry on during one.
    if (get_cutscenePlaying() || state != STATE_COLLECTING) {
        if (state == STATE_BONUS) bonusStep(dt);
    } else {
        collectingStep(dt);
    }
    steerShuttle(dt);
}

void SpaceWorld::steerShuttle(double dt) {
    const qorkit::geom::QORVector2D& at = _shuttle->get_position();
    // The beam lets go once its rock is 400 or less ahead. The shuttle stays at x 100 and rocks
    // are locked from below x 630, so the beam shows for rocks between 500 and 630.
    if (!_beamTarget || _beamTarget->get_position().x <= at.x + 400) {
        _beam->set_alpha(0);
        _beamTarget = nullptr;
    } else {
        const qorkit::geom::QORVector2D& b = _beam->get_position();
        const qorkit::geom::QORVector2D& t = _beamTarget->get_position();
        // Both ends are taken relative to the shuttle: with the shuttle at (100, 300) and a rock
        // at (600, 315), the beam's offset (55, 15) leaves (445, 0), an angle of 0.
        _beam->set_rotation(std::atan2((t.y - at.y) - b.y, (t.x - at.x) - b.x));
        const double seconds = Game::time();
        // Pulses between 0.4 and 0.6.
        _beam->set_alpha(0.4 + 0.19999999999999996 * (std::sin(seconds * 3 * 6.28318530718) + 1) * 0.5);
    }
    qorkit::input::QORPointer* pointer = QORInput::pointer();
    std::optional<double> target;
    // A goal set by a tap takes precedence over the pointer until the shuttle is within 10 of it;
    // -1 means no goal. Otherwise a mouse is always followed, a finger only while it is down.
    if (_shuttleGoalY > -1) {
        target = _shuttleGoalY;
        if (std::abs(_shuttleGoalY - at.y) < 10) _shuttleGoalY = -1;
    } else if (!QORInput::get_isTouch() || pointer->get_down()) {
        target = pointer->position->y;
    }
    // The steering and damping are per 1/60 s; a longer step takes them as often as it spans.
    const double frames = dt * 60;
    // Dividing by the frames here cancels the multiplication below, so the step covers the given
    // share of the gap whatever dt is. The test for zero keeps a step with dt 0 from dividing by
    // it.
    if (target) _shuttleVelY = (*target - at.y) * utils::StepScale::fraction(0.2, dt) / (frames > 0 ? frames : 1);
    else _shuttleVelY *= std::pow(0.3, frames);
    _shuttle->setPosition(at.x, at.y + _shuttleVelY * frames);
    // Shakes only the picture, by up to 5 each way. The object's position, which steering and star
    // pickup use, is not disturbed.
    if (_speed > DEFAULT_SPEED && _shuttle->visual) _shuttle->visual->setPosition(10 * random() - 5, 10 * random() - 5);
}

void SpaceWorld::collectingStep(double dt) {
    // The bonus leaves _speed at BONUS_SPEED, so collecting has to bring it back.
    if (initState()) _speed = DEFAULT_SPEED;
    // The index is used to fetch a set below, so there must be one for it.
    if (!_gpcOptions || _gpcIndex >= static_cast<int>(_gpcOptions->size())) return;
    const auto& set = (*_gpcOptions)[static_cast<std::size_t>(_gpcIndex)];
    moveObjectsToStoppingPoint(set, -10 * _speed * dt, 0, 50, 600);

    const qorkit::geom::QORVector2D& at = _shuttle->get_position();
    double best = std::numeric_limits<double>::infinity();
    for (const Ref<QORObject>& rock : set) {
        const qorkit::geom::QORVector2D& p = rock->get_position();
        // Rocks still at 630 or beyond cannot be locked. If none is nearer, the beam target stays
        // as it was.
        if (p.x >= 630) continue;
        const double d = std::hypot(p.x - at.x, p.y - at.y);
        if (d < best) {
            best = d;
            _beamTarget = rock.get();
        }
    }

    qorkit::input::QORPointer* pointer = QORInput::pointer();
    const bool touch = QORInput::get_isTouch();
    QORObject* tapped = nullptr;
    bool confirm = false;
    if (touch && pointer->get_justDown()) {
        for (const Ref<QORObject>& rock : set)
            if (rock->hitTest(*pointer->position)) {
                tapped = rock.get();
                break;
            }
        // Tapping a rock other than the locked one sends the shuttle to its height in round type 0
        // and counts as the choice at once in type 1. Tapping the locked rock confirms it.
        if (tapped && tapped != _beamTarget) {
            if (_roundType == 0) _shuttleGoalY = tapped->get_position().y;
            _beamTarget = tapped;
            confirm = _roundType == 1;
        } else if (tapped) {
            confirm = true;
        }
    }
    QORObject* rock = nullptr;
    if (!touch) {
        // With a mouse the locked rock is the candidate and a click confirms it; the steering
        // decides which rock is nearest.
        rock = _beamTarget;
        confirm = pointer->get_justDown();
    } else if (!confirm) {
        rock = tapped;
        // With touch in type 0, a rock becomes active merely by being locked, unless the shuttle
        // is still on its way to a tapped one. That is how its sound is heard without a tap.
        if ((!tapped || tapped != _currentActiveOption) && _roundType == 0 && _shuttleGoalY <= -1) rock = _beamTarget;
    } else {
        rock = tapped;
    }
    if (!rock) return;
    if (rock == _currentActiveOption) {
        if (confirm) pick(rock);
        return;
    }
    // In type 0 a rock first becomes active and speaks; only a confirmation on a later step picks
    // it, so each choice is heard first. In type 1 nothing is spoken and the same step can pick.
    _currentActiveOption = rock;
    if (_roundType == 1) {
        if (confirm) pick(rock);
    } else if (auto* view = dynamic_cast<phonics::BaseView*>(rock)) {
        view->say(true);
    }
}

void SpaceWorld::pick(QORObject* rock) {
    auto* view = dynamic_cast<phonics::BaseView*>(rock);
    Ref<phonics::GPCData> gpc = view ? qorkit::cast<phonics::GPCData>(view->data) : nullptr;
    const bool right = isCorrectGPC(gpc);
    // Records the GPC that was wanted, not the one picked. This comes before restartWord and
    // completeGPC, either of which may change _gpcIndex.
    if (_save && _word && _gpcIndex < static_cast<int>(_word->gpcs().size()))
        _save->attemptedGPC(_word->gpcs()[static_cast<std::size_t>(_gpcIndex)], right);
    // A copy with its own references, so the loops below do not depend on _gpcOptions staying
    // unchanged.
    const auto set = (*_gpcOptions)[static_cast<std::size_t>(_gpcIndex)];
    if (!right) {
        _beamTarget = nullptr;
        Audio::hit();
        if (_shuttle->visual) _shuttle->visual->play("wrong");
        for (const Ref<QORObject>& r : set) Effects::magicFlashOnObject(*r, false);
        restartWord();
        return;
    }
    Audio::good();
    // The whole set, wrong rocks included, sweeps left by one screen width in 0.4 s.
    for (const Ref<QORObject>& r : set) qorkit::QORObjectAnim(r->animate(0.4)).moveBy(-camera->viewportWidth, 0).end();
    boost([this] { endBoost(); });
    completeGPC();
}

void SpaceWorld::boost(Callback onComplete) {
    // Twelve times the default, which hurries the background and makes steerShuttle shake the
    // picture.
    _speed = BONUS_SPEED;
    Audio::boom();
    _beam->set_alpha(0);
    if (_shuttle->visual) _shuttle->visual->play("extraspeed");
    auto script = qorkit::make<qorkit::QORScript>();
    script->wait(BOOST_TIME);
    playCutscene(script, std::move(onComplete));
}

void SpaceWorld::endBoost() {
    if (_shuttle->visual) _shuttle->visual->play("normal");
    _speed = DEFAULT_SPEED;
}

void SpaceWorld::completeWord() {
    BlendSegmentAdventureBase::completeWord();
    // The next round is not asked for here but by bonusStep, when the bonus time is over.
    startBonus();
}

void SpaceWorld::startBonus() {
    set_state(STATE_BONUS);
    for (int a = 0; a < 10; ++a) {
        Ref<QORObject> star = getStar();
        // One full sine wave over ten stars, from x 600 to 2400. At 1000 a second they pass 0.2 s
        // apart, and the last reaches the shuttle's x of 100 after 2.3 s, within BONUS_TIME.
        star->setPosition(600 + STAR_PICKUP_SPACING * a, 300 + 200 * std::sin(0.628318530718 * a));
    }
}

void SpaceWorld::bonusStep(double dt) {
    const double w = camera->viewportWidth, h = camera->viewportHeight;
    if (initState()) {
        _beam->set_alpha(0);
        _speed = BONUS_SPEED;
        for (const Ref<QORObject>& line : _speedLines) {
            // Scattered over 1.5 to 4 screen widths, so the lines start out of view and do not
            // arrive all at once.
            line->setPosition(1.5 * w + random() * (4 * w - 1.5 * w), random() * h);
            if (!line->world) add(line.get());
        }
    }
    collideCollectables(*_shuttle);
    for (int i = 0; i < _stars->get_length(); ++i) {
        // Moves every star of the pool, even those not in the world; getStar gives a star a new
        // position before it is used again.
        QORObject& star = *_stars->get(i);
        star.setPosition(star.get_position().x + STAR_PICKUP_SPEED * dt, star.get_position().y);
    }
    // Lines are recycled to the right only during the first 1.5 s. After that they run off to the
    // left, so that few or none are in view when they are removed.
    updateFlyingBackgroundObjects(_speedLines, get_timeInCurrentState() < 1.5, -6 * _speed, dt);
    if (get_timeInCurrentState() > BONUS_TIME) {
        for (const Ref<QORObject>& line : _speedLines)
            if (line->world) remove(line.get());
        set_state(STATE_COLLECTING);
        nextRound();
    }
}

void SpaceWorld::updateFlyingBackgroundObjects(const std::vector<Ref<QORObject>>& objects, bool wrap, double speed,
                                               double dt) {
    for (const Ref<QORObject>& o : objects) {
        o->setPosition(o->get_position().x + speed * dt, o->get_position().y);
        if (wrap && o->get_position().x < -200) o->setPosition(camera->viewportWidth + 100, random() * camera->viewportHeight);
    }
}

bool SpaceWorld::collideCollectable(const QORObject& object, const qorkit::geom::QORVector2D& point) {
    const double dx = object.get_position().x - point.x, dy = object.get_position().y - point.y;
    // Compares squares to save the root: 3600 is a distance of 60. A star 36 across and 48 down is
    // exactly 60 away and is not picked up.
    return dx * dx + dy * dy < COLLECTABLE_PICKUP_THRESHOLD_SQ;
}

void SpaceWorld::collideCollectables(const QORObject& collector) {
    for (int i = 0; i < _stars->get_length(); ++i) {
        Ref<QORObject> star = _stars->get(i);
        // Stars already collected are no longer in the world, so none is counted twice.
        if (!star->world || !collideCollectable(*star, collector.get_position())) continue;
        Audio::good();
        star->setPosition(-1000, -1000);
        // Without a save the star still disappears with its sound, but nothing is counted.
        if (_save) {
            _save->set_stars(_save->stars + 1);
            ui->setStarCount(_save->stars);
        }
        remove(star.get());
    }
}

Ref<QORObject> SpaceWorld::getStar() {
    Ref<QORObject> star = _stars->getNext();
    // Moved away before it is added, so a recycled star does not show at its old place.
    star->setPosition(-1000, -1000);
    if (!star->world) add(star.get());
    return star;
}

void SpaceWorld::completeGame() {
    BlendSegmentAdventureBase::completeGame();
    // Makes update return before any step or steering while the congratulations are shown.
    complete = true;
    // completed() runs after the congratulations, or straight away when there is no game or save
    // to present them with.
    if (_kqGame && _save) _kqGame->presentCongratulations(_save->monster, [this] { completed(); });
    else completed();
}

}  // namespace kqcore::games::space
