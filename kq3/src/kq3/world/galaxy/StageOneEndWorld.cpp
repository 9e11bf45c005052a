/*
 * Runs a chase in which the ship must join ten stars around a goblin, framed by an opening and a
 * closing cutscene. init builds the cast and the ring, hands the ring to the goblin and plays the
 * intro; once no cutscene is playing, update passes the frame to updateGameplay. That method moves
 * the goblin, times its escapes and sends star touches to collidedWithStar, whose tenth connector
 * starts playCapture and then playPostCapture. The world's state is 1 during the chase and 2 after
 * the capture, while the goblin's own state and stateInitialized flag time its hops.
 */
#include "kq3/world/galaxy/StageOneEndWorld.h"

#include "kq3/world/critters/Prince.h"
#include "kq3/world/critters/Sage.h"
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/galaxy/SpaceStar.h"
#include "kqcore/Audio.h"
#include "kqcore/session/Save.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kq3::world::galaxy {

using qorkit::Dynamic;
using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<StageOneEndWorld>(StageOneEndWorld::kClassName,
                                                                      HyperspeedWorldBase::kClassName)
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              auto save = a.size() > 0 ? a[0].asRef<kqcore::session::Save>() : Ref<kqcore::session::Save>();
                              return Ref<qorkit::RefCounted>(qorkit::make<StageOneEndWorld>(save));
                          }));

StageOneEndWorld::StageOneEndWorld() = default;
StageOneEndWorld::~StageOneEndWorld() = default;

void StageOneEndWorld::init(const Ref<kqcore::session::Save>& save) {
    HyperspeedWorldBase::init(save);
    // Order matters: the first hop draws from the first two entries alone, the upper pair.
    _princePositions = {QORVector2D(250, 250), QORVector2D(550, 250), QORVector2D(250, 350), QORVector2D(550, 350)};
    _ship->setPosition(_width / 2, _height - 100);
    _ship->set_maxSpeed(500);
    _sage = qorkit::make<critters::Sage>();
    add(_sage.get());
    _sage->setScale(0.4, 0.4);
    _sage->setPosition(-200, _height / 2);
    auto meteor = qorkit::make<QORObject>(
        qorkit::assets::QORAssets::getGraphic(std::string(CLIP_METEOR_PATH), std::string("level_cache")));
    meteor->setPosition(0, 45);
    meteor->set_zIndex(-1);
    _sage->add(meteor.get());
    _prince->setPosition(300, -_height);
    if (_prince->visual) _prince->visual->set_anchor(9);
    add(_prince.get());
    _princess = qorkit::make<critters::Prince>();
    if (_princess->visual) {
        _princess->visual->set_anchor(9);
        _princess->visual->setScale(0.4, 0.4);
    }
    _princess->setPosition(-300, 300);
    add(_princess.get());
    _ring = qorkit::make<QORObject>();
    for (int i = 0; i < RING_STAR_COUNT; ++i) {
        auto star = qorkit::make<SpaceStar>();
        star->index = i;
        // The step is a tenth of a full turn, 36 degrees, so star 0 sits at (150, 0) and
        // neighbours lie about 93 apart. collidedWithStar relies on index following the order
        // round the circle.
        star->setPosition(std::cos(i * 0.628318530718) * RING_STAR_RADIUS, std::sin(i * 0.628318530718) * RING_STAR_RADIUS);
        _starsInRing.push_back(star);
        _ring->add(star.get());
    }
    _speed = 600;
    // The ring must exist by now, as it becomes a child of the goblin. playIntro is virtual and
    // comes last, so an override may hand the ring to another goblin.
    startCapturingGoblin(_prince);
    playIntro();
}

void StageOneEndWorld::startCapturingGoblin(const Ref<QORObject>& goblin) {
    set_state(1);
    _goblinToCapture = goblin;
    if (_ring->parent) _ring->parent->remove(_ring.get());
    goblin->add(_ring.get());
    _ring->set_alpha(0);
}

void StageOneEndWorld::update(double dt) {
    HyperspeedWorldBase::update(dt);
    qorkit::Random& random = qorkit::Random::current();
    for (const Ref<QORObject>& connector : _starConnectors) {
        connector->set_alpha(random.next() * 0.5 + 0.5);
        // Flickers the thickness between 1 and 2 but keeps the x scale, which holds the
        // connector's length.
        connector->setScale(connector->get_scale().x, random.next() + 1);
    }
    if (!get_cutscenePlaying()) updateGameplay(dt);
}

void StageOneEndWorld::updateFreeShipControls(double) {
    QORVector2D at;
    if (heldPointer(at)) _ship->flyTowards(at.x, at.y, 3);
}

// Adds a random step of 1 to n - 1 to the current index and wraps round: from 1 with n = 4, k is 2
// and j is 0 to 2, giving 2, 3 or 0. A current of -1 means none yet and allows all n; one past the
// end counts as the last. With n of 1 or less the result is 0, whatever current is.
int StageOneEndWorld::nextIndex(int current, int n) {
    qorkit::Random& random = qorkit::Random::current();
    if (n <= 1) return 0;
    if (current == -1) return static_cast<int>(random.next() * n);
    const int k = current < 0 ? 1 : std::min(current, n - 1) + 1;
    const int j = static_cast<int>(random.next() * (n - 1));
    return (k + j) % n;
}

void StageOneEndWorld::updateGameplay(double dt) {
    if (get_cutscenePlaying() || !_goblinToCapture || state != 1) return;
    updateFreeShipControls(dt);
    // The ring counts at full opacity alone, so no star can be joined while it fades in or out.
    if (_ring->get_alpha() == 1) {
        // Star positions are relative to the ring, which moves with the goblin, so the ship's
        // position is brought into that space.
        _ring->convertWorldToLocal(_ship->get_position(), _tempVector2D);
        checkObjectCollisions(
            _tempVector2D, _starsInRing, [this](SpaceStar& star) { return collidedWithStar(star); }, 40);
        // The touch may just have closed the ring; going on could let the captured goblin hop or
        // escape during its own capture.
        if (state != 1) return;
    }
    QORObject& goblin = *_goblinToCapture;
    if (!goblin.stateInitialized) {
        critters::Prince::laugh();
        // The first hop has two spots to choose from and the index starts at 0, so nextIndex gives
        // 1 and the goblin goes to (550, 250). After an escape all four spots are open.
        const int n = _escapes == 0 ? 2 : static_cast<int>(_princePositions.size());
        _currentPrincePositionIndex = nextIndex(_currentPrincePositionIndex, n);
        const QORVector2D& spot = _princePositions[static_cast<std::size_t>(_currentPrincePositionIndex)];
        // The strong reference keeps the world alive until the animation's callback has run.
        Ref<StageOneEndWorld> self(this);
        QORAnimator::start(1, std::nullopt, QORAnimator::EASE_IN_OUT);
        goblin.setPosition(spot.x, spot.y);
        QORAnimator::end([self] { self->showStarsAroundPrince(); });
        // The laugh is started a second time here as the scene was made.
        critters::Prince::laugh();
        goblin.set_state(0);
        // Set after set_state, so the flag ends up true and the hop isn't started again next
        // frame.
        goblin.stateInitialized = true;
    }
    // The limit grows with the number of escapes: 5, then 8, then 11.
    if (goblin.get_timeInCurrentState() > _escapes * 3 + 5) {
        ++_escapes;
        playRingEscape(_goblinToCapture);
        goblin.set_state(0);
    }
}

void StageOneEndWorld::showStarsAroundPrince() {
    _ring->setPosition(0, 0);
    resetStarRing();
    // Set before start, so the ring jumps to 0.3 and grows from there.
    _ring->setScale(0.3, 0.3);
    QORAnimator::start(0.3, std::nullopt, QORAnimator::EASE_OUT);
    _ring->set_alpha(1);
    _ring->setScale(1, 1);
    QORAnimator::end();
}

// Lets the chain grow by one neighbour at a time and otherwise starts it over from the touched
// star. The star that begins a chain after a reset keeps state 0, so it can be touched again as
// the last: from 3, stars 4 to 9 and 0 to 2 add nine connectors, and 3 adds the tenth.
bool StageOneEndWorld::collidedWithStar(SpaceStar& star) {
    const int last = _lastStarIndex, i = star.index;
    // The ship stays over a star for many frames; without this the repeated touch could reset the
    // chain.
    if (i == last) return false;
    // Neighbours differ by 1, or by 9 where the ring closes between 9 and 0, and 9 % 8 is 1 as
    // well; differences of 2 to 8 leave 2 to 7 or 0.
    if (star.state == 1 || std::abs(last - i) % 8 != 1) {
        resetStarRing();
    } else {
        star.set_state(1);
        linkStars(i, last);
        if (static_cast<int>(_starConnectors.size()) == RING_STAR_COUNT) {
            playCapture(_goblinToCapture);
            set_state(2);
        }
    }
    if (star.visual) star.visual->setColorInt24(CONNECTOR_COLOR, 1);
    kqcore::Audio::collect();
    _lastStarIndex = i;
    return true;
}

void StageOneEndWorld::resetStarRing() {
    for (const Ref<SpaceStar>& star : _starsInRing) {
        star->set_state(0);
        if (star->visual) star->visual->setColorInt24(0xFFFFFF, 0);
    }
    for (const Ref<QORObject>& connector : _starConnectors) connector->kill();
    _starConnectors.clear();
}

// Places a bar of width 1 at the midpoint of both stars, turns it along the line between them and
// stretches it by their distance. As a child of the ring it follows the goblin.
void StageOneEndWorld::linkStars(int index, int lastIndex) {
    auto thin = qorkit::make<qorkit::sys::flash::Draw>(CONNECTOR_COLOR);
    thin->rectangle(0, 0, 1, 4);
    auto wide = qorkit::make<qorkit::sys::flash::Draw>(CONNECTOR_COLOR);
    wide->rectangle(0, 0, 1, 10);
    auto connector = qorkit::make<QORObject>(thin);
    auto glow = qorkit::make<qorkit::display::QORVisual>(wide);
    connector->add(glow.get());
    for (auto* v : {connector->visual, glow.get()})
        if (v) v->set_shareOwnerTransform(false);
    const int count = static_cast<int>(_starsInRing.size());
    if (index < 0 || index >= count || lastIndex < 0 || lastIndex >= count) return;
    const QORVector2D& a = _starsInRing[static_cast<std::size_t>(index)]->get_position();
    const QORVector2D& b = _starsInRing[static_cast<std::size_t>(lastIndex)]->get_position();
    connector->setPosition((a.x + b.x) / 2, (a.y + b.y) / 2);
    connector->set_rotation(std::atan2(a.y - b.y, a.x - b.x));
    _ring->add(connector.get());
    QORAnimator::start(0.1);
    connector->setScale(std::hypot(a.x - b.x, a.y - b.y), 1);
    QORAnimator::end();
    _starConnectors.push_back(connector);
}

// Goes through run rather than playCutscene. Fading the ring also stops star touches until
// showStarsAroundPrince brings it back.
void StageOneEndWorld::playRingEscape(const Ref<QORObject>& goblin) {
    kqcore::Audio::hit();
    auto script = qorkit::make<qorkit::QORScript>();
    script->targetObject(goblin)
        .animate(0.5)
        .easeOut()
        .scale(2, 2)
        .targetObject(_ring)
        .alpha(0)
        .wait()
        .targetObject(goblin)
        .animate(0.2)
        .scale(1, 1)
        .end();
    run(script);
}

void StageOneEndWorld::playCapture(const Ref<QORObject>& goblin) {
    _speed = 30;
    // Keeps updateGameplay shut off after the cutscene too, so the captured goblin can't hop away.
    set_state(2);
    kqcore::Audio::cheer();
    auto script = qorkit::make<qorkit::QORScript>();
    script->animate(3)
        .easeOut()
        .targetObject(_ring)
        .scale(0.5, 0.5)
        .targetObject(goblin)
        .rotateBy(2 * std::numbers::pi)
        .position(_width / 2, _height / 2)
        .targetObject(_ship)
        .rotation(-std::numbers::pi / 2)
        .position(_width / 2, _height - 100)
        .wait();
    StageOneEndWorld* self = this;  // cut-scenes run on this world and end with it
    playCutscene(script, [self] { self->playPostCapture(); });
}

// Places both actors at once, before the script plays. The goblin starts 50 below the bottom edge
// and rises by the height plus 200, which leaves it 150 above the top; the ship is dropped by 200
// and climbs the same 200 back.
Ref<qorkit::QORScript> StageOneEndWorld::goblinFliesInScript(const Ref<QORObject>& goblin) {
    setFlashEffectOn(true, false);
    setFlashEffectOn(false, true);
    goblin->setPosition(_width / 2, _height + 50);
    _ship->setPosition(_ship->get_position().x, _ship->get_position().y + 200);
    auto script = qorkit::make<qorkit::QORScript>();
    script->targetObject(goblin)
        .animate(2)
        .moveBy(0, -200 - _height)
        .wait(-1)
        .targetObject(_ship)
        .animate(1)
        .moveBy(0, -200)
        .wait();
    return script;
}

void StageOneEndWorld::playIntro() {
    auto script = goblinFliesInScript(_prince);
    script->targetObject(_sage)
        .animate(1)
        .position(_width / 2, _height / 2)
        .wait();
    for (const char* sound : {NARR_JESSICA_AGAIN, SAGE_GIBBER_1, NARR_CATCH_GOBLIN, SAGE_GIBBER_2, NARR_COLLECT_STARS})
        script->playSound(std::string(sound)).wait();
    script->targetObject(_sage).animate(1).position(-_width / 2, _height / 2).wait().playSound(kqcore::Audio::goodSFX());
    playCutscene(script);
}

// Tells the whole ending in one script and completes the world from its callback, once the ship
// has raced off and the flash is on.
void StageOneEndWorld::playPostCapture() {
    StageOneEndWorld* self = this;
    auto script = qorkit::make<qorkit::QORScript>();
    script->animate(1)
        .targetObject(_ship)
        .position(_width / 2, _height * 0.8)
        .targetObject(_prince)
        .position(_width / 2, _height / 2)
        .wait()
        .playSound(std::string(NARR_CAPTURED_GOBLIN))
        .wait()
        .targetObject(_sage)
        .animate(1)
        .position(_width / 2, _height * 0.3)
        .wait();
    for (const char* sound : {SAGE_GIBBER_1, NARR_JESSICA_IMPRESSED, SAGE_GIBBER_2, NARR_TAKE_PRINCE})
        script->playSound(std::string(sound)).wait();
    script->animate(1)
        .targetObject(_sage)
        .position(_width * 0.7, _height * 0.3)
        .targetObject(_prince)
        .position(_width * 0.7, _height / 2)
        .wait()
        .targetObject(_princess)
        .animate(1)
        .position(_width / 2, _height / 2)
        .end();
    for (const char* sound : {NARR_OH_NO, PRINCESS_LAUGH, NARR_PRINCESS}) script->playSound(std::string(sound)).wait();
    script->targetObject(_princess).animate(1).position(_width / 2, -_height / 2).wait();
    for (const char* sound : {NARR_MORE_TROUBLE, SAGE_GIBBER_3, NARR_LEAVES_BOOKS}) script->playSound(std::string(sound)).wait();
    script->animate(1)
        .targetObject(_prince)
        .position(_width * 1.5, _height / 2)
        .targetObject(_sage)
        .position(_width * 1.5, _height * 0.3)
        .wait()
        .playSound(std::string(NARR_GOOD_LUCK))
        .wait()
        .exec([self] { self->_speed = 1000; })
        .playSound(kqcore::Audio::boomSFX())
        .targetObject(_ship)
        .animate(0.3)
        .moveBy(0, -_height)
        .wait()
        .exec([self] { self->setFlashEffectOn(true, true); });
    playCutscene(script, [self] { self->completed(); });
}

}  // namespace kq3::world::galaxy
