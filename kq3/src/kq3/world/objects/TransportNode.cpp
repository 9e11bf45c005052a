/*
 * Carries a monster from one pad to its linked partner by teleport or balloon, or just fades the
 * node out for a walk. On joining a map world, `added` settles the type and `_link` pairs the node
 * with the one its "to" property names. `monsterEnteredRadius` then starts the trip, which runs as
 * a timed script: control is taken from the player, the monster is moved, and control is given
 * back at the end. Both nodes are disabled on a teleport or ride, so that arriving does not set
 * off the way back.
 */
#include "kq3/world/objects/TransportNode.h"

#include "kqcore/Audio.h"
#include "kqcore/Effects.h"
#include "kqcore/Log.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/IMonsterControlDelegate.h"
#include "kqcore/world/MonsterController.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/map/MapWorld.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORGroup.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORWorld.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/physics/QORBody.h"
#include "qorkit/runtime/ClassRegistry.h"

#include <algorithm>

namespace kq3::world::objects {

using kqcore::monster::Monster;
using kqcore::world::WorldObject;
using qorkit::QORAnimator;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<TransportNode>(TransportNode::kClassName, WorldObject::kClassName)
                          .factory());

TransportNode::TransportNode() = default;
TransportNode::~TransportNode() = default;

// The graphic passed in is ignored; the pad image is used. DETECTOR goes with the radius set
// below, within which a monster sets off the node.
void TransportNode::init(const Ref<qorkit::RefCounted>&) {
    WorldObject::init(qorkit::assets::QORAssets::getGraphic(std::string(PAD), "level_cache"));
    addAttribute(DETECTOR | NO_DEPTH_SORT);
    detectionRadius = 75;
    visual->set_anchor(9);
}

// Yields the text "null" when there is no data, and the printed form of a value that is not a
// string, so callers can compare without a null check.
std::string TransportNode::_property(const std::string& key) const {
    if (!_data) return "null";
    const qorkit::Dynamic value = _data->getProperty(key);
    return value.isString() ? value.asString() : value.toString();
}

void TransportNode::added() {
    WorldObject::added();
    // The type has to be settled before `_link`, which compares the types of both ends to decide
    // which pad to hide.
    const std::string type = _property("type");
    if (std::find(transportTypes.begin(), transportTypes.end(), type) == transportTypes.end()) {
        kqcore::Log::info("TransportNode: TransportType " + type + " not found. Check spelling. Using teleport instead (safest option)");
        transportType = "teleporter";
    } else {
        transportType = type;
    }
    if (dynamic_cast<kqcore::world::map::MapWorld*>(world)) _link();
    _delegate = dynamic_cast<kqcore::world::IMonsterControlDelegate*>(world);
}

void TransportNode::removed() {
    // A plain pointer to the world, dropped before the node leaves it.
    _delegate = nullptr;
    WorldObject::removed();
}

// Only nodes already in the world are seen, so the second node of a pair links both ends.
void TransportNode::_link() {
    const std::string to = _property("to");
    for (const Ref<qorkit::QORObject>& o : *world->objects) {
        // With A naming B and B naming A, A is added first and finds nothing; B then finds A and
        // links both ends. If several nodes bear the name, the last one in the list wins.
        if (o.get() == this || o->name != to) continue;
        auto* node = dynamic_cast<TransportNode*>(o.get());
        if (!node) {
            // Caught by the planet data check; in play the pad stays unlinked and does nothing.
            kqcore::Log::error("TransportNode: " + name + " names " + to + ", which is not a transport node");
            continue;
        }
        linkedTo = node;
        // The other end is linked back only if it is still free and names this node. Otherwise the
        // link stays one-way and both pads remain visible.
        if (node->partner() || node->_property("to") != name) continue;
        node->linkedTo = this;
        // One pad of a pair is hidden, normally the earlier node's. A later walk node hides its
        // own instead, unless both are walk nodes, which keep both pads. Hiding touches the visual
        // alone; `enabled` and the link remain, and those are what `monsterEnteredRadius` tests.
        if (transportType == "walk") {
            if (node->transportType != "walk") visual->set_enabled(false);
        } else {
            node->visual->set_enabled(false);
        }
    }
}

void TransportNode::monsterEnteredRadius(Monster* monster) {
    WorldObject::monsterEnteredRadius(monster);
    if (!enabled || !partner() || !monster) return;
    // Switched off before anything starts, so entering again during the walk to the pad cannot
    // start a second trip.
    enabled = false;
    if (transportType == "balloon_ride") {
        _setUserControlled(false);
        Ref<TransportNode> self(this);
        // The ride waits until the monster has walked to the pad's centre; with no controller to
        // walk it, the ride starts at once.
        if (_delegate && _delegate->get_monsterController())
            _delegate->get_monsterController()->walkTo(monster, get_position(), [self](Monster* m) { self->balloonRide(m); });
        else
            balloonRide(monster);
    } else if (transportType == "teleporter") {
        _teleport(monster);
    } else if (transportType == "walk") {
        set_alpha(0);
    } else {
        kqcore::Log::info("TransportNode: not selected so do nothing");
    }
}

void TransportNode::monsterLeftRadius(Monster* monster) { WorldObject::monsterLeftRadius(monster); }

void TransportNode::_teleport(Monster* monster) {
    Ref<TransportNode> self(this);
    Ref<Monster> who(monster);
    // Read before the script turns the body off, so that a body already disabled stays disabled
    // afterwards.
    const bool bodyWasEnabled = monster->body && monster->body->enabled;
    Ref<qorkit::QORScript> s = qorkit::make<qorkit::QORScript>();
    s->exec([self, who] {
        self->_setUserControlled(false);
        self->enabled = false;
        TransportNode* to = self->partner();
        // The monster lands inside the partner's radius and would otherwise be sent straight back.
        if (to) to->enabled = false;
        if (who->body) who->body->set_enabled(false);
        who->visual->set_enabled(false);
        // If the partner has gone by now the monster stays put, but the next step still runs and
        // brings back its body, visual and control.
        if (!to) return;
        QORAnimator::start(0.2, std::nullopt, QORAnimator::EASE_IN_OUT);
        who->setPosition(to->get_position().x, to->get_position().y);
        QORAnimator::end();
    });
    // Matches the 0.2 s slide, so the monster reappears at its destination and not on the way.
    s->wait(0.2);
    s->exec([self, who, bodyWasEnabled] {
        if (who->body) who->body->set_enabled(bodyWasEnabled);
        who->visual->set_enabled(true);
        self->_setUserControlled(true);
        kqcore::Effects::magicFlashOnObject(*who);
        self->_hidePad();
    });
    run(s);
}

void TransportNode::balloonRide(Monster* monster) {
    TransportNode* to = partner();
    if (!monster || !to || !world) return;
    const bool wasCollidable = monster->get_collidable();
    const qorkit::QORCamera* camera = qorkit::QORCamera::get_main();
    const double h = camera ? camera->viewportHeight : 600;
    Ref<WorldObject> balloon = qorkit::make<WorldObject>(qorkit::assets::QORAssets::getGraphic(std::string(BALLOON), "level_cache"));
    world->add(balloon.get());
    // The balloon starts half a viewport above the monster: at y 500 with a height of 600 it
    // starts at 200.
    balloon->setPosition(monster->get_position().x, monster->get_position().y - h / 2);
    enabled = false;
    to->enabled = false;

    Ref<TransportNode> self(this);
    Ref<Monster> who(monster);
    // Both pads' coordinates are copied now, so the script's later steps use these even if a pad
    // moves.
    const double x = get_position().x, y = get_position().y;
    const double px = to->get_position().x, py = to->get_position().y;
    // Starts a movement without waiting for it, so each step below is followed by a wait of the
    // same length. The steps add up to 0.6 + 0.3 + 1 + 0.6 = 2.5 s.
    auto move = [](double seconds, qorkit::QORObject& o, double ox, double oy, QORAnimator::Easing easing) {
        QORAnimator::start(seconds, std::nullopt, easing);
        o.setPosition(ox, oy);
        QORAnimator::end();
    };
    Ref<qorkit::QORScript> s = qorkit::make<qorkit::QORScript>();
    s->exec([=] { move(0.6, *balloon, x, y - 100, QORAnimator::EASE_IN_OUT); }).wait(0.6);
    s->exec([=] {
        kqcore::Audio::collect();
        // Collisions stay off from lift-off to landing, so nothing on the way stops the monster.
        who->set_collidable(false);
        move(0.3, *who, x, y - 50, QORAnimator::EASE_IN_OUT);
        move(0.3, *balloon, x, y - 150, QORAnimator::EASE_IN_OUT);
    });
    s->wait(0.3);
    s->exec([=] {
        // The monster keeps 100 units below the balloon, as after the lift, so the two cross as
        // one.
        move(1, *who, px, py - 50, QORAnimator::EASE_IN_OUT);
        move(1, *balloon, px, py - 150, QORAnimator::EASE_IN_OUT);
    });
    s->wait(1);
    s->exec([=] {
        kqcore::Audio::collect();
        // The monster drops the last 50 units onto the pad while the balloon rises half a viewport
        // and fades.
        move(0.6, *who, px, py, QORAnimator::EASE_BOUNCE_OUT);
        QORAnimator::start(0.6, std::nullopt, QORAnimator::EASE_IN_OUT);
        balloon->setPosition(px, py - h / 2);
        balloon->set_alpha(0);
        QORAnimator::end();
        self->_hidePad();
    });
    s->wait(0.6);
    s->exec([=] {
        // Removed after the fade has ended; the monster gets back the collision setting it had
        // before the ride.
        balloon->kill();
        who->set_collidable(wasCollidable);
        self->_setUserControlled(true);
    });
    run(s);
}

void TransportNode::_setUserControlled(bool on) {
    // Does nothing in a world that offers no monster controller.
    if (_delegate && _delegate->get_monsterController()) _delegate->get_monsterController()->setUserControlled(on);
}

void TransportNode::_hidePad() { visual->set_enabled(false); }

}  // namespace kq3::world::objects
