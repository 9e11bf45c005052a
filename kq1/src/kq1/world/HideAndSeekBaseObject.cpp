/*
 * Takes a toy through a chain of activations, with three scripts built once by init. activate
 * picks the script from toyState, and the scripts' own steps move that state on: Closed, Ready,
 * Hidden, Ready, Hidden, Completed. catchCount, raised at the start of a hiding round, decides
 * when the rounds end. init has to come before the first activation, because it fills objectData,
 * which the script builders read, and makes the scripts.
 */
#include "kq1/world/HideAndSeekBaseObject.h"

#include "kqcore/Effects.h"
#include "kqcore/Narr.h"
#include "kqcore/objects/Food.h"
#include "kqcore/world/ExploringWorld.h"
#include "kqcore/world/WorldObjectData.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORObjectAnim.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

#include <cmath>

namespace kq1::world {

// Made by name without arguments (a random toy) or with the toy's index.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<HideAndSeekBaseObject>(HideAndSeekBaseObject::kClassName,
                                                                             kqcore::world::WorldObject::kClassName)
                          .factory()
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              const int toy = a.empty() ? -1 : static_cast<int>(qorkit::ClassRegistry::numberArg(a, 0));
                              return qorkit::Ref<qorkit::RefCounted>(qorkit::make<HideAndSeekBaseObject>(toy));
                          }));

using qorkit::QORObject;
using qorkit::Ref;

namespace {

struct ToyRow {
    const char* path;
    const char* audio;   // null: none
    const char* audio2;  // null: none
    double audio2delay;
};

constexpr std::array<ToyRow, HideAndSeekBaseObject::TOY_COUNT> kToys{{
    {"kq.world.objects.ImgFairy", "sfx_fairy.mp3", "sfx_magic.mp3", 1},
    {"kq.world.objects.ImgHedgehog", "sfx_hedgehog_squeak.mp3", "sfx_hedgehog_dig.mp3", 0.5},
    {"kq.world.objects.ImgHand", nullptr, "sfx_magic.mp3", 2.2},
    {"kq.world.objects.ImgPokeTrumpet", "sfx_trumpet.mp3", "sfx_magic.mp3", 1},
    {"kq.world.objects.ImgNoiseyBird", "sfx_bird.mp3", "sfx_magic.mp3", 1},
    {"kq.world.objects.ImgHeliBean", "sfx_heli-bean.mp3", nullptr, 0.5},
}};

constexpr double kTwoPi = 6.28318530718;

}  // namespace

HideAndSeekBaseObject::HideAndSeekBaseObject() = default;
HideAndSeekBaseObject::~HideAndSeekBaseObject() = default;

void HideAndSeekBaseObject::init(int toy) {
    // A draw of 0.5 gives floor(3.0) = 3, the fourth row. Replacing an index outside the table
    // here is what keeps the lookup below within kToys.
    if (toy < 0 || toy >= TOY_COUNT) toy = static_cast<int>(std::floor(qorkit::Random::current().next() * TOY_COUNT));
    const ToyRow& row = kToys[static_cast<std::size_t>(toy)];
    // A null file has to become an absent sound before the concatenation, which cannot take a null
    // pointer.
    auto sound = [this](const char* file) {
        return file ? std::optional<std::string>(SFX_PATH + file) : std::nullopt;
    };
    // ToyData puts audio before path, while ToyRow starts with the path, so the values follow
    // ToyData's order here.
    objectData = ToyData{sound(row.audio), row.path, sound(row.audio2), row.audio2delay};
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(objectData.path, std::string("core_cache")));
    set_activatable(true);
    // The builders come after objectData is filled: sounds and delay are read while a script is
    // being built, so changing objectData later does not alter it. The steps capture a bare this
    // and do not keep the toy alive.
    _buildReveal();
    _buildHideAndAppear();
    _buildCompleted();
}

void HideAndSeekBaseObject::activate(kqcore::monster::Monster*) {
    switch (toyState) {
        case ToyState::Hidden: return;
        case ToyState::Closed: run(reveal); return;
        case ToyState::Ready: run(hideAndAppear); return;
        case ToyState::Completed: run(completed); return;
    }
}

void HideAndSeekBaseObject::_buildReveal() {
    reveal = qorkit::make<qorkit::QORScript>();
    reveal->exec([this] {
              set_activatable(false);
              if (visual) visual->play("opening");
          })
        .playSound(SFX_PATH + "sfx_pop.mp3")
        .wait(1.7)
        .playSound(SFX_PATH + "sfx_puff.mp3")
        .wait()
        .playSound(kqcore::Narr::getPath(NARR_PATH + "narr_WhatsThisItWantsToPlayHideAndSeek.mp3"))
        .exec([this] {
            // Until this step the toy cannot be activated, so the opening is not started twice.
            // With catchCount still 0 the next state is Ready.
            set_activatable(true);
            toyState = catchCount > 1 ? ToyState::Completed : ToyState::Ready;
        });
}

void HideAndSeekBaseObject::_buildHideAndAppear() {
    hideAndAppear = qorkit::make<qorkit::QORScript>();
    // Counting at the start of the round lets the last step compare the finished total: 1 after
    // the first catch gives Ready, 2 after the second gives Completed.
    hideAndAppear->exec([this] {
        toyState = ToyState::Hidden;
        set_activatable(false);
        if (visual) visual->play("action");
        ++catchCount;
    });
    if (objectData.audio) hideAndAppear->playSound(*objectData.audio);
    // The delay applies even to a toy without a second sound. For the first table row the waits
    // add up to 1 + 3 + 3 = 7 seconds before the toy reappears.
    hideAndAppear->wait(objectData.audio2delay);
    if (objectData.audio2) hideAndAppear->playSound(*objectData.audio2);
    hideAndAppear->wait(3)
        .exec([this] {
            // The draw is scaled to the number of places: 0.6 * 4 = 2.4 selects index 2, the place
            // at 1100, 300.
            const Place& at = ISLAND_POSITIONS[static_cast<std::size_t>(
                std::floor(qorkit::Random::current().next() * static_cast<double>(ISLAND_POSITIONS.size())))];
            setPosition(at.x, at.y);
        })
        .wait(3)
        .exec([this] {
            // The state is still Hidden here, so activate ignores a touch until the last step
            // changes it.
            set_activatable(true);
            if (visual) visual->play("appear");
        });
    if (objectData.audio2) hideAndAppear->playSound(*objectData.audio2);
    hideAndAppear->exec([this] { toyState = catchCount < 2 ? ToyState::Ready : ToyState::Completed; });
}

void HideAndSeekBaseObject::_buildCompleted() {
    completed = qorkit::make<qorkit::QORScript>();
    // The food goes first because it needs the toy's position and world, and the flash is given
    // the toy itself, so kill has to stay last.
    completed->exec([this] {
        _burstIntoFood();
        set_activatable(false);
        set_alpha(0);
        // The island scenes always set it; a toy placed some other way just vanishes.
        if (onComplete) onComplete();
        if (world) kqcore::Effects::magicFlashOnObject(*this);
        kill();
    });
}

void HideAndSeekBaseObject::_burstIntoFood() {
    // Null when the toy is in no world or in one of another type; the rounds then still draw food
    // data but spawn nothing.
    auto* explorer = dynamic_cast<kqcore::world::ExploringWorld*>(world);
    std::vector<Ref<kqcore::world::WorldObjectData>> foods;
    // Each round spawns the whole list so far, so the first food comes five times: 15 in all.
    for (int k = 1; k <= 5; ++k) {
        foods.push_back(kqcore::objects::Food::getRandomFoodData());
        if (!explorer) continue;
        for (std::size_t j = 0; j < foods.size(); ++j) {
            // An entry without data is skipped but keeps its slot, since the angle divides by k,
            // leaving a gap in the ring.
            if (!foods[j]) continue;
            kqcore::world::WorldObject* food = explorer->spawnObject(foods[j], get_position().x, get_position().y);
            if (!food) continue;
            // Stays busy for the 0.4 seconds of flight; the end callback clears it.
            food->busy = true;
            food->setScale(0.2, 0.2);
            // Round k spreads its foods evenly over an ellipse, 150 across and 75 down from the
            // toy. With k = 4, j = 1 gives a quarter turn and a move of about 0, 75; j = 0 gives
            // 150, 0 in each round.
            const double a = kTwoPi * static_cast<double>(j) / static_cast<double>(k);
            // The end callback holds this reference, so the food object still exists when its busy
            // flag is cleared.
            Ref<kqcore::world::WorldObject> held(food);
            qorkit::QORObjectAnim(food->animate(0.4, 0, qorkit::QORAnimator::EASE_OUT))
                .moveBy(150 * std::cos(a), 75 * std::sin(a))
                .scale(1, 1)
                .end([held] { held->busy = false; });
        }
    }
}

}  // namespace kq1::world
