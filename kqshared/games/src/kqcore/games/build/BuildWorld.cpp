/*
 * Runs a game in which a ship carries crates to a rocket and drops them on its stack of blocks,
 * from the bottom block up. startRound picks the GPCs and the rocket, createStack lays out the
 * blocks, and resetRound puts out the crates and has aliens bring them in. Each update then lets
 * crates fall, lights the one under the ship, and steers, lifts or drops according to the pointer.
 * _blocksComplete says which block is next, and the crate state decides whether a crate falls,
 * collides and can be picked up. A wrong crate starts the stack over; a full one launches the
 * rocket.
 */
#include "kqcore/games/build/BuildWorld.h"

#include "kqcore/Audio.h"
#include "kqcore/Narr.h"
#include "kqcore/Phonics.h"
#include "kqcore/minigame/GameData.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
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
#include "qorkit/audio/QORAudio.h"
#include "qorkit/audio/QORAudioSource.h"
#include "qorkit/components/QORMotor.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORTransform.h"
#include "qorkit/helpers/QORArrayUtils.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/physics/QORCollisionDetection.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Clock.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/text/IFont.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/tween/QOREasing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kqcore::games::build {

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::assets::QORAssets;
using qorkit::geom::QORVector2D;
using qorkit::tween::QOREasing;

namespace {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BuildWorld>(BuildWorld::kClassName, AdventureWorldBase::kClassName)
                          .argsFactory()
                          .staticMethod("DATA", [](const std::vector<qorkit::Dynamic>&) {
                              return qorkit::Dynamic(BuildWorld::DATA());
                          }));

double random() { return qorkit::Random::current().next(); }
constexpr double kTwoPi = 6.28318530718;
// The share of a gap closed in a step of dt: a quarter per 1/60 s, the same share for any step.
double easedShare(double dt) { return 1 - std::pow(0.75, dt * 60); }

}  // namespace

const Ref<minigame::GameData>& BuildWorld::DATA() {
    static const Ref<minigame::GameData> data =
        qorkit::make<minigame::GameData>("build", kClassName, std::nullopt, std::optional<std::string>(ICON));
    return data;
}

BuildWorld::BuildWorld() : _collision(std::make_unique<qorkit::physics::QORCollisionDetection>()) {
    // Crates touch without a gap.
    _collision->padding = 0;
}

BuildWorld::~BuildWorld() = default;

// init reads these paths for its layers, ship, crates, aliens and rockets, so it has to call this
// before loading any of them.
void BuildWorld::setupAssetPaths() {
    _backgroundAssetPath = "kqgames/assets/build/background-tile.png";
    _groundAssetPath = "kqgames/assets/build/ground-tile.png";
    _foregroundAssetPath = "kqgames/assets/build/foreground-tile.png";
    _shipAssetPath = "kqgames/assets/build/ship.png";
    _crateAssetPath = "kqgames/assets/build/crate.png";
    _rocketAssetPaths = {"kqgames/assets/build/rocket1.png", "kqgames/assets/build/rocket2.png",
                         "kqgames/assets/build/rocket3.png"};
    _alienAssetPath = "kqgames/assets/build/alien.png";
    _introNarrAssetPath = Narr::getPath("kqgames/assets/build/narr_build_usetheblocks.mp3");
}

void BuildWorld::init(const Ref<session::Save>& save, const Ref<minigame::AdventureLearningGoals>& goals,
                      const Ref<minigame::AdventureProperties>& properties) {
    AdventureWorldBase::init(save, goals, properties);
    set_backgroundColor(0);
    setViewportToFitScreen();
    setupAssetPaths();
    _cameraController = qorkit::make<world::CameraController>(camera.get());
    _beamSFX = QORAssets::getSound(std::string("kqgames/assets/build/beam-on.mp3"));
    _collectSFX = QORAssets::getSound(std::string("kqgames/assets/build/lock-in-place.mp3"));
    _takeoffSFX = QORAssets::getSound(std::string("kqgames/assets/build/takeoff.mp3"));
    _materialiseSFX = QORAssets::getSound(std::string("kqgames/assets/build/materialise.mp3"));

    _background = buildTiled(_backgroundAssetPath, 2000);
    _background->set_zIndex(-1);
    add(_background.get());
    const qorkit::geom::QORRect bg = *_background->getBounds(true);
    _bgWidth = bg.width;
    // The zoom at which the landscape just fills the height of the viewport: 600 over a landscape
    // 1200 high gives 0.5. A landscape without height leaves it at 1.
    _minZoom = bg.height > 0 ? camera->viewportHeight / bg.height : 1;
    _ground = buildTiled(_groundAssetPath, 2000);
    _foreground = buildTiled(_foregroundAssetPath, 2000);
    _foreground->set_zIndex(50);
    for (QORObject* layer : {_ground.get(), _foreground.get()}) {
        // Tiles stand on the landscape's bottom edge.
        layer->setPosition(0, bg.height - layer->getBounds(true)->height);
        add(layer);
    }
    _cameraController->set_bounds(&bg);

    _ship = QORAssets::getObject(_shipAssetPath);
    // An empty object stands in for a missing picture, so the rest of the code can use _ship
    // without a test.
    if (!_ship) _ship = qorkit::make<QORObject>();
    _ship->set_zIndex(100);
    auto motor = qorkit::make<qorkit::components::QORMotor>();
    _shipMotor = motor.get();
    _ship->add(motor.get());
    _ship->setPosition(_bgWidth * 0.5, 0);
    add(_ship.get());
    if (qorkit::display::QORVisual* rider =
            _ship->addVisual(qorkit::make<monster::MonsterVisual>(save ? save->monster : nullptr, 4)))
        rider->set_zIndex(-1);
    const qorkit::geom::QORRect outline = *_ship->getBoundsLocal();
    // The range of ship positions that keeps its whole outline over the landscape. With an outline
    // from -100 to 100 and a landscape from 0 to 2000, the ship may go from 100 to 1900.
    _shipMinX = bg.x - outline.x;
    _shipMaxX = bg.x + bg.width - (outline.x + outline.width);

    _beam = QORAssets::getObject(std::string(BEAM));
    if (!_beam) _beam = qorkit::make<QORObject>();
    // Anchored at the middle of its top edge, so the beam hangs down from the point below the ship
    // where UpdateBasics puts it.
    if (_beam->visual) _beam->visual->setAnchor(0.5, 0);
    _beam->set_zIndex(20);
    _beam->set_alpha(0);
    add(_beam.get());

    // Blocks, crates and aliens are made once and reused in each round; createStack and
    // layoutCrates give them their content and place.
    for (int i = 0; i < BLOCK_COUNT; ++i) {
        auto block = qorkit::make<phonics::BaseView>(nullptr, phonics::BaseView::CONTENT_TEXT,
                                                     QORAssets::getGraphic(std::string(EMPTY_BLOCK)), nullptr, 65);
        if (block->backgroundVisual) {
            block->backgroundVisual->set_shareOwnerTransform(false);
            block->backgroundVisual->set_alpha(0.8);
        }
        block->get_textVisual()->set_textColor(BLOCK_TEXT_COLOR);
        _blocks.push_back(block);
    }
    for (int i = 0; i < CRATE_COUNT; ++i) {
        auto crate = qorkit::make<QORObject>();
        crate->name = "crate";  // before its picture, whose node takes the name
        if (Ref<qorkit::RefCounted> picture = QORAssets::getGraphic(_crateAssetPath)) crate->addVisual(picture);
        // crateGPC uses this index to find the GPC of the crate, so it must stay equal to the
        // place in _crates.
        crate->index = i;
        crate->set_zIndex(10);
        crate->set_state(CRATE_STATE_INACTIVE);
        _crates.push_back(crate);
        _aliens.push_back(qorkit::make<QORObject>(QORAssets::getGraphic(_alienAssetPath)));
    }
    for (const std::string& path : _rocketAssetPaths) {
        Ref<QORObject> rocket = QORAssets::getObject(path);
        if (!rocket) continue;
        // Anchored at the foot, so that a rocket placed at FLOOR_Y stands on the ground and grows
        // upwards from it in startRound.
        if (rocket->visual) rocket->visual->setAnchor(0.5, 1);
        _rockets.push_back(rocket);
    }
    ui->set_progress(0);
}

void BuildWorld::ready() {
    AdventureWorldBase::ready();
    playIntro([this] { startRound(); });
    playMusic(_musicAssetPath, 0.3);
}

// Lets go of the crates and the block held here before the base class takes the world down.
void BuildWorld::dispose() {
    _activeCrate.reset();
    _lockOnCrate.reset();
    _lockOnBlock.reset();
    _carriedCrate.reset();
    AdventureWorldBase::dispose();
}

// Puts copies of one picture side by side until width is covered, and always at least one. Tiles
// 600 wide for a width of 2000 stand at 0, 600, 1200 and 1800, so the strip is 2400 wide. A
// missing picture gives an empty object, and a tile without width ends the loop, which would
// otherwise never finish.
Ref<QORObject> BuildWorld::buildTiled(const std::string& path, double width) {
    auto tiled = qorkit::make<QORObject>();
    Ref<qorkit::RefCounted> bitmap = QORAssets::getGraphic(path);
    if (!bitmap) return tiled;
    double x = 0;
    do {
        qorkit::display::QORVisual* tile = tiled->addVisual(bitmap);
        tile->setAnchor(0, 0);
        tile->setPosition(x, 0);
        if (tile->get_width() <= 0) break;
        x += tile->get_width();
    } while (x < width);
    return tiled;
}

// Lowers the ship in the middle, where the rocket will stand. Its final height and _minZoom are
// what UpdateGameplay sets directly over a rocket, apart from the slight bobbing, so play takes
// over without a jump.
void BuildWorld::playIntro(Callback onComplete) {
    _cameraController->setTarget(_ship.get(), 0.0);
    _cameraController->setZoom(2);
    _cameraController->setZoom(_minZoom, 2.0);
    auto script = qorkit::make<qorkit::QORScript>();
    script->targetObject(_ship)
        .position(_ship->get_position().x, 0)
        .animate(1)
        .position(_ship->get_position().x, HOVER_HEIGHT_OVER_ROCKET)
        .end()
        .wait(2)
        .playSound(_introNarrAssetPath);
    playCutscene(script, std::move(onComplete));
}

// Mixes one GPC drawn from _targetGPCs, if there is one, with the non-target ones. The shuffled
// list is the building order; the crates get a second shuffle, so their places do not give that
// order away.
void BuildWorld::startRound() {
    GPCList gpcs = createNonTargetGPCSet(3, true, true);
    if (Ref<phonics::GPCData> target = Phonics::getRandomFromSet(_targetGPCs)) gpcs.push_back(target);
    qorkit::helpers::QORArrayUtils::randomise(gpcs);
    if (_rocket) _rocket->kill();
    if (_rockets.empty()) return;
    _rocket = qorkit::helpers::QORArrayUtils::random(_rockets);
    _rocket->setPosition(_bgWidth * 0.5, FLOOR_Y);
    add(_rocket.get());
    auto script = qorkit::make<qorkit::QORScript>();
    script->targetObject(_rocket).scale(0, 0).animate(0.5).scale(1, 1).wait(0);
    // Must wait for the rocket to reach full size, because createStack measures its bounds and
    // would make blocks of no size from a rocket at scale 0.
    script->exec([this, gpcs] {
        createStack(gpcs);
        _crateGPCs = gpcs;
        qorkit::helpers::QORArrayUtils::shuffle(_crateGPCs);
        // Crates take the size of a block, so each fits the gap it fills. The blocks get their
        // size in createStack, which is why this comes after it.
        const qorkit::display::QORVisual* first = _blocks.front()->backgroundVisual;
        for (const Ref<QORObject>& crate : _crates)
            if (crate->visual && first) crate->visual->setSize(first->get_width(), first->get_height());
        _rocket->set_zIndex(_blocks.front()->get_zIndex() - 1);
    });
    run(script, [this] { resetRound(); });
}

// Divides the rocket's height evenly among the GPCs, the first at the bottom. For a rocket from y
// 500 to 900 and four GPCs each block is 100 high, with centres at 850, 750, 650 and 550.
// _blockGPCs keeps the same order, so _blocksComplete serves as index to both lists.
void BuildWorld::createStack(const GPCList& gpcs) {
    _blockGPCs = gpcs;
    const double n = static_cast<double>(gpcs.size());
    const qorkit::geom::QORRect r = *_rocket->getBounds();
    if (_materialiseSFX && audio) audio->play(_materialiseSFX);
    for (std::size_t i = 0; i < gpcs.size() && i < _blocks.size(); ++i) {
        phonics::BaseView& block = *_blocks[i];
        block.set_alpha(1);
        block.setContent(gpcs[i], phonics::BaseView::CONTENT_TEXT);
        const double h = r.height / n;
        if (block.backgroundVisual) block.backgroundVisual->setSize(r.width, h);
        // Its centre, for a bottom-left corner at (r.x, r.bottom - i h).
        block.setPosition(r.x + r.width / 2, r.y + r.height - static_cast<double>(i) * h - h / 2);
        if (!block.world) add(&block);
        block.set_alpha(0);
        // Each block starts fading in as the one below it finishes, so four blocks take one
        // second.
        qorkit::QORObjectAnim(block.animate(0.25, static_cast<double>(i) * 0.25)).alpha(1).end();
    }
}

// Starts the current stack over with the same GPCs and rocket, both when a round begins and after
// a wrong crate.
void BuildWorld::resetRound() {
    _blocksComplete = 0;
    layoutCrates();
    playIntroduceCrates();
}

// Shares the crates between the two sides of the rocket; with an odd number chance decides which
// side gets one more. For crates 100 wide, a rocket 200 wide and four GPCs the offsets are -250
// and -400 on the left and 250 and 400 on the right, leaving half a crate between neighbours.
void BuildWorld::layoutCrates() {
    const int n = static_cast<int>(_crateGPCs.size());
    const int a = n / 2 + (n % 2 == 1 && random() < 0.5 ? 1 : 0);
    const double c = _crates.front()->visual ? _crates.front()->visual->get_width() : 0;
    const double r = _rocket && _rocket->visual ? _rocket->visual->get_width() : 0;
    const double x = _rocket ? _rocket->get_position().x : _bgWidth / 2;
    for (int i = 0; i < n && i < static_cast<int>(_crates.size()); ++i) {
        QORObject& crate = *_crates[static_cast<std::size_t>(i)];
        crate.set_state(CRATE_STATE_ACTIVE);
        if (!crate.world) add(&crate);
        if (crate.visual) crate.visual->setAnchor(0.5, 1);
        const double offset = i < a ? -((i + 1) * 1.5 * c + 0.5 * r) : (i - a + 1) * 1.5 * c + 0.5 * r;
        crate.setPosition(x + offset, FLOOR_Y);
        crate.set_rotation(0);
        crate.set_alpha(1);
    }
}

// Uses the places set by layoutCrates, which therefore has to run first: each alien takes over the
// x of its crate while the crate is parked out of sight. The alien runs off, picks up the crate
// and carries it back to the same x. The scripts are separate, so all the aliens run at once.
void BuildWorld::playIntroduceCrates() {
    const double b = _bgWidth / 2;
    for (std::size_t i = 0; i < _crateGPCs.size() && i < _crates.size(); ++i) {
        Ref<QORObject> crate = _crates[i];
        Ref<QORObject> alien = _aliens[i];
        if (!alien->world) add(alien.get());
        if (alien->visual) alien->visual->setAnchor(0.5, 1);
        alien->setPosition(crate->get_position().x, FLOOR_Y);
        crate->setPosition(-1000, -1000);
        // Inactive crates neither fall nor light up, so the ship cannot take one from an alien.
        crate->set_state(CRATE_STATE_INACTIVE);
        // Half the landscape towards the nearer end is enough to leave it: with a width of 2000 an
        // alien at 600 ends at -400 and one at 1400 at 2400.
        const double away = alien->get_position().x < b ? -b : b;
        auto script = qorkit::make<qorkit::QORScript>();
        script->targetObject(alien).animate(1).moveBy(away, 0).wait(0);
        script->exec([crate, alien] {
            crate->kill();
            crate->set_rotation(0);
            alien->addObject(crate.get());
            crate->setPosition(0, -60);
        });
        script->targetObject(alien).animate(1).moveBy(-away, 0).wait(0);
        script->exec([this, crate, alien] {
            QORVector2D at;
            // Worked out while the crate is still a child of the alien, whose transform gives its
            // position meaning. Back in the world it is above the ground, and UpdateCrates lets it
            // fall the rest of the way.
            alien->transform->localToWorld(crate->get_position(), at);
            crate->kill();
            crate->set_state(CRATE_STATE_ACTIVE);
            add(crate.get());
            crate->setPosition(at.x, at.y);
        });
        run(script);
    }
}

// The next block to be filled, or null when the stack is full or no round has been set up yet.
phonics::BaseView* BuildWorld::activeBlock() const {
    return _blocksComplete < static_cast<int>(_blockGPCs.size()) && _blocksComplete < static_cast<int>(_blocks.size())
               ? _blocks[static_cast<std::size_t>(_blocksComplete)].get()
               : nullptr;
}

Ref<phonics::GPCData> BuildWorld::crateGPC(const QORObject& crate) const {
    // A negative index becomes a very large one in the cast, so the range test below turns it into
    // null too.
    const std::size_t i = static_cast<std::size_t>(crate.index);
    return i < _crateGPCs.size() ? _crateGPCs[i] : nullptr;
}

void BuildWorld::update(double dt) {
    AdventureWorldBase::update(dt);
    if (!complete && !get_cutscenePlaying()) {
        // Has to come first: UpdateCrates tests against the block outline, and UpdateGameplay
        // steers by the pointer position, that are stored here.
        UpdateSetup();
        UpdateCrates(activeBlock(), nullptr, dt);
        if (state == STATE_BEAMING_UP) {
            // The ship stands still while the crate rises, so the beam does not move away from it.
            _shipMotor->setVelocity(0, 0);
            PickingUpCrate(dt);
        } else if (state == STATE_GAMEPLAY) {
            _cameraPos.set(_ship->get_position().x, FLOOR_Y);
            _cameraController->setPosition(_cameraPos);
            UpdateGameplay();
            // Comes after UpdateGameplay, which writes the hover height afresh and would wipe out
            // the dip.
            keepShipBelowHUD(dt);
        }
    }
    UpdateBasics(dt);
}

void BuildWorld::UpdateSetup() {
    camera->viewportToWorld(*qorkit::input::QORInput::pointer()->position, _worldInput);
    if (phonics::BaseView* block = activeBlock()) block->getBounds(_tempRect1, true);
    else _tempRect1.set(0, 0, 0, 0);
}

// First lets the crates above the ground fall and tests them against the next block, then looks
// for the crate to light up. Crates already on the ground are passed over in the first part, so
// they are never judged merely for standing at the rocket.
QORObject* BuildWorld::UpdateCrates(phonics::BaseView* block, QORObject* highlighted, double dt) {
    for (const Ref<QORObject>& crate : _crates) {
        if (crate->state != CRATE_STATE_ACTIVE || !crate->world || crate->get_position().y >= FLOOR_Y) continue;
        // Falling crates come to rest on the ground line.
        crate->setPosition(crate->get_position().x, std::min(FLOOR_Y, crate->get_position().y + 300 * dt));
        crate->getBounds(_tempRect2);
        if (!block || !_tempRect1.intersects(_tempRect2)) continue;
        crateHitStack(*crate, *block);
        if (crate->state == CRATE_STATE_ACTIVE) continue;
        block = activeBlock();
        if (!block) break;
        block->getBounds(_tempRect1, true);
    }
    // With a crate on board no other one is lit.
    if (_carriedCrate) return highlighted;
    QORObject* candidate = nullptr;
    const double x = _ship->get_position().x;
    for (const Ref<QORObject>& crate : _crates) {
        if (crate->state != CRATE_STATE_ACTIVE || !crate->world) continue;
        const double half = crate->visual ? crate->visual->get_width() / 2 : 0;
        // Of the crates whose width reaches under the ship the topmost wins, as y grows downwards.
        // With crates 100 wide and the ship at 500, one at x 460, y 900 and one at x 530, y 820
        // both qualify, and the second is taken.
        if (std::abs(crate->get_position().x - x) <= half && (!candidate || crate->get_position().y < candidate->get_position().y))
            candidate = crate.get();
    }
    highlight(candidate);
    return candidate;
}

void BuildWorld::crateHitStack(QORObject& crate, phonics::BaseView& block) {
    const Ref<phonics::GPCData> wanted = _blockGPCs[static_cast<std::size_t>(_blocksComplete)];
    // The GPC is compared and not the crate, so any crate carrying the wanted one will do.
    const bool right = crateGPC(crate) == wanted;
    if (_save && wanted) _save->attemptedGPC(wanted, right);
    if (right) {
        Audio::good();
        crate.set_state(CRATE_STATE_INACTIVE);
        // The block's position is its centre but the crate is anchored at its foot, hence the
        // added half height: a block 100 high centred at 850 takes the crate at 900.
        qorkit::QORObjectAnim(crate.animate(0.3)).position(block.get_position().x, block.get_position().y + _tempRect1.height / 2).end();
        if (++_blocksComplete == static_cast<int>(_blockGPCs.size())) completeRound();
        return;
    }
    Audio::hit();
    auto script = qorkit::make<qorkit::QORScript>();
    // A wrong crate costs the whole stack: crates already in place fly off with the rest, and
    // resetRound brings them all back.
    for (const Ref<QORObject>& c : _crates) {
        c->set_state(CRATE_STATE_INACTIVE);
        script->targetObject(c)
            .animate(1, 0, QOREasing::quadraticEaseOut)
            .rotateBy(random() * 12 - 6)
            .position(c->get_position().x + random() * 400 - 200, -200);
    }
    script->wait(0).wait(0.1);
    run(script, [this] { resetRound(); });
}

// Runs on every update but plays the sound only when the lit crate changes, so hovering over one
// does not repeat it. Null puts out the last crate.
void BuildWorld::highlight(QORObject* candidate) {
    if (candidate != _activeCrate.get()) {
        if (_activeCrate && _activeCrate->visual) _activeCrate->visual->setColor(1, 1, 1, 0);
        if (candidate)
            if (Ref<phonics::GPCData> gpc = crateGPC(*candidate))
                if (Ref<nme::media::Sound> sound = gpc->get_sound()) qorkit::audio::QORAudio::play(sound);
        _activeCrate = candidate;
    }
    if (_activeCrate && _activeCrate->visual) {
        const double t = qorkit::Clock::current().timerStamp();
        // The strength of the tint swings between 0.2 and 0.5: a sine of -1 gives 0.2, one of 0
        // gives 0.35 and one of 1 gives 0.5.
        _activeCrate->visual->setColor(_highlightRGB[0], _highlightRGB[1], _highlightRGB[2],
                                       0.2 + 0.3 * (std::sin(kTwoPi * t) + 1) / 2);
    }
}

// Sets height and zoom from the distance to the rocket, then turns the pointer into steering, a
// flight to a chosen block or crate, or a tap. Later calls to steerTowards replace the velocity of
// earlier ones, so a flight under way overrides the pointer.
void BuildWorld::UpdateGameplay() {
    const double d = _rocket ? std::abs(_ship->get_position().x - _rocket->get_position().x)
                             : std::numeric_limits<double>::infinity();
    double e = 0;
    if (d < START_RISING_TO_AVOID_SHIP_AT) {
        // e grows from 0 at the edge of the rocket's zone to 1 right above it and blends both zoom
        // and height. Halfway in it is 0.5, which with a _minZoom of 0.5 gives a zoom of 0.75.
        // Without a rocket the distance is infinite and e stays 0.
        e = QOREasing::quadraticEaseInOut(1 - d / START_RISING_TO_AVOID_SHIP_AT);
        _cameraController->setZoom(1 + (_minZoom - 1) * e);
    } else {
        _cameraController->setZoom(1);
    }
    const double t = qorkit::Clock::current().timerStamp();
    _ship->setPosition(_ship->get_position().x,
                       HOVER_HEIGHT_STANDARD - (HOVER_HEIGHT_STANDARD - HOVER_HEIGHT_OVER_ROCKET) * e +
                           ((std::sin(kTwoPi * t) + 1) / 2 * 4 - 2));
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    const double x = _ship->get_position().x;
    if (pointer->get_down()) steerTowards(_worldInput.x);
    else _shipMotor->setVelocity(0, 0);

    if (pointer->get_justDown()) {
        bool used = false;
        if (_carriedCrate)
            for (const Ref<phonics::BaseView>& block : _blocks)
                if (block->world && block->hitTest(_worldInput) && std::abs(block->get_position().x - x) >= LOCK_DISTANCE) {
                    _lockOnBlock = block;
                    used = true;
                    break;
                }
        if (!_lockOnBlock)
            for (const Ref<QORObject>& crate : _crates)
                if (crate != _carriedCrate && crate->state == CRATE_STATE_ACTIVE && crate->world && crate->hitTest(_worldInput)) {
                    // The ship holds one crate at a time, so the one on board is let go before
                    // another is taken or flown to.
                    if (_carriedCrate) DropCrate();
                    // The lit crate is beamed up; another one is flown to and lit first, so its
                    // sound is heard before it is taken.
                    if (crate == _activeCrate) PickUpCrate();
                    else _lockOnCrate = crate;
                    used = true;
                    break;
                }
        // A new touch: one that flies the ship or beams is no tap when it is let go.
        _preDragXPosition = x;
        _hasBeenDragged = used;
    }
    if (_lockOnBlock) {
        // Goes on after the finger has lifted, until the ship is close enough; DropCrate then
        // clears the target.
        steerTowards(_lockOnBlock->get_position().x);
        if (std::abs(_lockOnBlock->get_position().x - x) < LOCK_DISTANCE) DropCrate();
        return;
    }
    if (_lockOnCrate) {
        steerTowards(_lockOnCrate->get_position().x);
        // UpdateCrates lights the crate once the ship is over it, and that ends the flight.
        if (_activeCrate == _lockOnCrate) _lockOnCrate.reset();
        return;
    }
    // PickUpCrate above may have switched to beaming, in which case the same press must not count
    // as a tap as well.
    if (state != STATE_GAMEPLAY) return;
    bool tap = false;
    if (!qorkit::input::QORInput::get_isTouch()) {
        tap = pointer->get_justDown();
    } else {
        // Measured from where the ship was at the press, not from where the finger went down. A
        // finger held far to one side steers the ship and so counts as a drag even without moving.
        if (pointer->get_down() && std::abs(_worldInput.x - _preDragXPosition) > LOCK_DISTANCE) _hasBeenDragged = true;
        if (pointer->get_justUp()) {
            tap = !_hasBeenDragged;
            _hasBeenDragged = false;
        }
    }
    if (!tap) return;
    if (_carriedCrate) DropCrate();
    else if (_activeCrate) PickUpCrate();
}

// The speed is proportional to the distance left, so the ship slows as it comes near: half the
// distance, half the speed. The target is held within the range the ship may occupy.
void BuildWorld::steerTowards(double x) {
    _shipMotor->setVelocity((std::clamp(x, _shipMinX, _shipMaxX) - _ship->get_position().x) * STEERING, 0);
}

void BuildWorld::keepShipBelowHUD(double dt) {
    // The upright outline at the hover height: the tilt of a fast flight and the dip itself do not
    // feed back into the dip.
    camera->updateTransforms();
    const qorkit::geom::QORRect outline = *_ship->getBoundsLocal();
    const QORVector2D& at = _ship->get_position();
    QORVector2D top, bottom;
    camera->worldToViewport(QORVector2D(at.x + outline.x, at.y + outline.y), top);
    camera->worldToViewport(QORVector2D(at.x + outline.x + outline.width, at.y + outline.y + outline.height), bottom);
    // The difference is in viewport units, and dividing by the zoom turns it into world units: 30
    // at a zoom of 0.5 is a dip of 60. With nothing in the way the difference is 0 and the dip
    // eases back.
    const double below =
        ui->clearTopBelowPieces(qorkit::geom::QORRect(top.x, top.y, bottom.x - top.x, bottom.y - top.y), HUD_GAP);
    // Eased, so that the ship glides under a piece rather than jumping as its outline reaches one.
    _hudDip += ((below - top.y) / camera->get_zoom() - _hudDip) * easedShare(dt);
    // The dip is added to a height written anew in this update, so it does not pile up from frame
    // to frame.
    _ship->setPosition(at.x, at.y + _hudDip);
}

void BuildWorld::PickUpCrate() {
    if (!_activeCrate) return;
    if (_beamSFX && audio) audio->play(_beamSFX);
    _beam->set_scale(QORVector2D(0, 0));
    qorkit::QORObjectAnim(_beam->animate(0.15)).alpha(0.5).scale(1, 1).end();
    _carriedCrate = _activeCrate;
    _lockOnCrate.reset();
    // Inactive from here on, so the crate no longer falls, collides or counts as a candidate while
    // it is lifted and carried.
    _carriedCrate->set_state(CRATE_STATE_INACTIVE);
    // highlight is not called while a crate is carried, so the tint has to be cleared here.
    if (_carriedCrate->visual) _carriedCrate->visual->setColor(1, 1, 1, 0);
    set_state(STATE_BEAMING_UP);
}

// Draws the crate up at 600 a second and in line with the ship until less than 120 separates them:
// from 500 below that takes about 0.63 s. Then it becomes a child of the ship, moves along with
// it, and play resumes.
void BuildWorld::PickingUpCrate(double dt) {
    if (!_carriedCrate) {
        set_state(STATE_GAMEPLAY);
        return;
    }
    QORObject& crate = *_carriedCrate;
    const QORVector2D& ship = _ship->get_position();
    const double pull = easedShare(dt);
    crate.setPosition(crate.get_position().x + (ship.x - crate.get_position().x) * pull, crate.get_position().y - 600 * dt);
    if (std::abs(crate.get_position().y - ship.y) >= 120) return;
    if (_collectSFX && audio) audio->play(_collectSFX);
    _cameraController->shake(0.01, 0.2);
    set_state(STATE_GAMEPLAY);
    qorkit::QORObjectAnim(_beam->animate(0.15)).alpha(0).end();
    QORVector2D local;
    // The height relative to the ship is read before the crate changes parent; only x is set to 0,
    // so it hangs centred without a vertical jump.
    _ship->transform->worldToLocal(crate.get_position(), local);
    Ref<QORObject> keep(&crate);
    crate.kill();
    _ship->addObject(&crate);
    crate.setPosition(0, local.y);
}

void BuildWorld::DropCrate() {
    if (!_carriedCrate) return;
    Ref<QORObject> crate = _carriedCrate;
    QORVector2D at;
    // The world position must be taken while the crate is still the ship's child; after kill its
    // local position would put it in the wrong place.
    _ship->transform->localToWorld(crate->get_position(), at);
    crate->kill();
    add(crate.get());
    crate->setPosition(at.x, at.y);
    _lockOnBlock.reset();
    // Active again, so UpdateCrates lets it fall and tests it against the stack.
    crate->set_state(CRATE_STATE_ACTIVE);
    _carriedCrate.reset();
}

// Runs in cutscenes too, and after the ship has been moved, so beam, tilt and camera follow its
// latest position.
void BuildWorld::UpdateBasics(double dt) {
    for (std::size_t i = 0; i < _crates.size(); ++i) {
        QORObject& a = *_crates[i];
        if (a.state != CRATE_STATE_ACTIVE || !a.world || !a.visual) continue;
        for (std::size_t j = i + 1; j < _crates.size(); ++j) {
            QORObject& b = *_crates[j];
            if (b.state != CRATE_STATE_ACTIVE || !b.world || !b.visual) continue;
            // j starts after i, so each pair is entered once. Taking 0.8 of the width lets crates
            // that barely overlap at the sides pass each other rather than catch.
            _collision->rectRect(a, 0.8 * a.visual->get_width(), a.visual->get_height(), 1, b,
                                 0.8 * b.visual->get_width(), b.visual->get_height(), 1);
        }
    }
    _cameraController->update(dt);
    _beam->setPosition(_ship->get_position().x, _ship->get_position().y + 75);
    // The background follows the camera at half its pace, which makes it look far away: with the
    // camera at 1000 and a viewport 800 wide it stands at 300.
    _background->setPosition((camera->get_position().x - camera->viewportWidth / 2) * 0.5, 0);
    _ship->set_rotation(_shipMotor->get_velocity().x * 0.0005);
    _collision->resolve(30);
    // The ground holds the crates up (a crate landing on another pushes that one down) and the
    // landscape's ends hold them where the ship can fly over them (one pushed aside goes outwards).
    for (const Ref<QORObject>& crate : _crates)
        if (crate->state == CRATE_STATE_ACTIVE && crate->world)
            crate->setPosition(std::clamp(crate->get_position().x, _shipMinX, _shipMaxX),
                               std::min(crate->get_position().y, FLOOR_Y));
}

// Fades the blocks, sends the rocket up and scatters the crates, and only then moves the progress
// on and decides between another round and the end.
void BuildWorld::completeRound() {
    ++_roundsComplete;
    auto script = qorkit::make<qorkit::QORScript>();
    for (std::size_t i = 0; i < _blockGPCs.size() && i < _blocks.size(); ++i)
        script->targetObject(_blocks[i]).animate(0.5).alpha(0).end();
    script->wait(0);
    script->targetObject(_rocket).playSound(_takeoffSFX).animate(1, 0, QOREasing::quadraticEaseIn).moveBy(0, -1000).wait(0);
    for (std::size_t i = 0; i < _crateGPCs.size() && i < _crates.size(); ++i)
        script->targetObject(_crates[i])
            .animate(1, 0, QOREasing::quadraticEaseOut)
            .rotateBy(random() * 12 - 6)
            .moveBy(random() * 1200 - 600, -1000)
            .end();
    script->wait(0);
    script->exec([this] {
        // The 2 stands in for a required number that is not positive, so the division never meets
        // zero; one round of two gives 0.5.
        ui->set_progress(static_cast<double>(_roundsComplete) / (_roundsRequired > 0 ? _roundsRequired : 2));
        if (_roundsComplete < _roundsRequired) presentCongratulations([this] { startRound(); });
        else presentCongratulations([this] { completed(); });
    });
    run(script);
}

}  // namespace kqcore::games::build
