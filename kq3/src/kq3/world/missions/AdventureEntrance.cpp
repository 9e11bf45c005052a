/*
 * Lays out trampolines, hands the game of the one that was used to the delegate, and brings the
 * monster down again when the world resumes. activate builds the row, trampolineActivated
 * remembers the choice in _activeTrampoline, and worldResumed needs that memory to find the
 * landing point. The fall script then removes the trampoline and calls monsterLanded, which starts
 * the closing ceremony.
 */
#include "kq3/world/missions/AdventureEntrance.h"

#include "kq3/world/missions/AdventureEntranceProperties.h"
#include "kq3/world/missions/Trampoline.h"
#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/minigame/GameInstanceProperties.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/missions/IMissionDelegate.h"
#include "kqcore/world/missions/MissionWorld.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

using kqcore::minigame::GameInstanceProperties;
using kqcore::world::missions::Mission;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<AdventureEntrance>(AdventureEntrance::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass(AdventureEntranceProperties::kClassName));

namespace {

// Gives null for missing properties or an index outside the list, so callers have to test the
// result before reading from it.
Ref<GameInstanceProperties> gameAt(const AdventureEntranceProperties* properties, int index) {
    if (!properties || index < 0 || index >= static_cast<int>(properties->games.size())) return nullptr;
    return properties->games[static_cast<std::size_t>(index)];
}

}  // namespace

AdventureEntrance::AdventureEntrance() = default;
AdventureEntrance::~AdventureEntrance() = default;

void AdventureEntrance::setProperties(const qorkit::Dynamic& properties) {
    Mission::setProperties(properties);
    // A value that is not a reference clears the field, and the entrance then offers no games.
    _entranceProperties = properties.isRef() ? properties.asRef<AdventureEntranceProperties>() : nullptr;
}

void AdventureEntrance::activate(kqcore::monster::Monster* monster) {
    Mission::activate(monster);
    _monsterStartPosition = qorkit::geom::QORVector2D(0, -150);
    const int n = _entranceProperties ? static_cast<int>(_entranceProperties->games.size()) : 0;
    const double x = get_position().x, y = get_position().y;
    AdventureEntrance* self = this;
    for (int i = 0; i < n; ++i) {
        Ref<Trampoline> t = qorkit::make<Trampoline>();
        t->set_activatable(true);
        t->index = i;
        t->onActivate = [self](Trampoline* tr, kqcore::monster::Monster* m) { self->trampolineActivated(tr, m); };
        // Spreads the row evenly over 600 units centred on the entrance, with a gap at both ends.
        // One game lands at x, two at x - 100 and x + 100, three at x - 150, x and x + 150.
        t->setPosition(x - 300 + (i + 1) * 600.0 / (n + 1), y);
        _trampolines.push_back(t);
        if (world) world->add(t.get());
    }
}

void AdventureEntrance::start() {
    Mission::start();
    // With a single game there is nothing to choose, so its trampoline is set off at once and the
    // monster is not handed to the child.
    if (_trampolines.size() == 1 && _monster) _trampolines.front()->activate(_monster.get());
    else setMonsterUserControlled(true);
}

void AdventureEntrance::trampolineActivated(Trampoline* trampoline, kqcore::monster::Monster* monster) {
    // After completion a trampoline no longer leads to a game: the monster just drops back onto
    // it. The null callback keeps the ceremony from running a second time.
    if (get_complete()) {
        returnMonsterToGround(monster, trampoline, trampoline->get_position(), nullptr);
        return;
    }
    _activeTrampoline = Ref<Trampoline>(trampoline);
    if (_delegate) _delegate->transitionToAdventure(gameAt(_entranceProperties.get(), trampoline->index));
}

void AdventureEntrance::worldResumed() {
    Mission::worldResumed();
    // Without a remembered trampoline the world was resumed for some other reason, and the mission
    // stays as it is.
    if (!_activeTrampoline || !_monster) return;
    qorkit::geom::QORVector2D landing = _activeTrampoline->get_position();
    Ref<GameInstanceProperties> game = gameAt(_entranceProperties.get(), _activeTrampoline->index);
    if (game && game->returnLocation) {
        const qorkit::geom::QORVector2D& r = *game->returnLocation;
        // Starts the monster 400 units off the landing point, so the scripted fall has a distance
        // to cover.
        _monster->setPosition(r.x, r.y + 400);
        if (auto* host = dynamic_cast<kqcore::world::missions::MissionWorld*>(_delegate)) {
            host->cameraController->set_position(r);
            // A zero-length update lets the controller work from its new position now, not at the
            // next frame.
            host->cameraController->update(0);
        }
        // Set only when the game has a return location; otherwise the treasure falls back to a
        // spot near the entrance.
        _treasureShouldSpawnAt = qorkit::make<qorkit::geom::QORVector2D>(r.x, r.y);
        landing = r;
    }
    // The local reference keeps the trampoline for the fall, while the cleared field stops a later
    // resume from playing the landing again.
    Ref<Trampoline> used = _activeTrampoline;
    _activeTrampoline.reset();
    returnMonsterToGround(_monster.get(), used.get(), landing, [self = Ref<AdventureEntrance>(this)] { self->monsterLanded(); });
}

void AdventureEntrance::returnMonsterToGround(kqcore::monster::Monster* monster, Trampoline* trampoline,
                                             const qorkit::geom::QORVector2D& point, std::function<void()> callback) {
    if (!monster) return;
    // Both objects are held by reference because the script's callback runs after this call has
    // returned.
    Ref<kqcore::monster::Monster> faller(monster);
    Ref<Trampoline> used(trampoline);
    Ref<qorkit::QORScript> s = qorkit::make<qorkit::QORScript>();
    s->playSound(kqcore::Audio::fallSFX());
    s->targetObject(faller).animate(0.5).position(point.x, point.y).wait();
    run(s, [faller, used, callback] {
        faller->set_drone(false);
        qorkit::QORAnimator::start(0.8, std::nullopt, qorkit::QORAnimator::EASE_IN_OUT);
        used->set_alpha(0);
        // The kill waits for the fade to end, so the trampoline does not vanish at a stroke.
        qorkit::QORAnimator::end([used] { used->kill(); });
        kqcore::Effects::magicFlashOnObject(*used, true, 0, -70);
        if (callback) callback();
    });
}

Ref<qorkit::geom::QORVector2D> AdventureEntrance::getTreasureDropLocation() {
    if (_treasureShouldSpawnAt) return _treasureShouldSpawnAt;
    return qorkit::make<qorkit::geom::QORVector2D>(get_position().x, get_position().y + 100);
}

void AdventureEntrance::removed() {
    // The trampolines were added to the world, not to this object, so they have to be removed one
    // by one.
    for (const Ref<Trampoline>& t : _trampolines) t->kill();
    Mission::removed();
}

}  // namespace kq3::world::missions
