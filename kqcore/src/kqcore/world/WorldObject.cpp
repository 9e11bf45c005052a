/*
 * Builds a game object from a type record in two steps: the class registry makes an instance of
 * the class the record names, then setData copies the record's values over the defaults.
 * createInstance goes on to apply the placement read from a map. Draw depth is derived from y on
 * placement and again on update, and _depthFromFeet remembers the last derived value so that a
 * depth set by other code is recognised and left alone.
 */
#include "kqcore/world/WorldObject.h"

#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/map/WorldObjectInstanceData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"

namespace kqcore::world {

using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<WorldObject>(WorldObject::kClassName, "qorkit.QORObject").factory());

WorldObject::WorldObject() = default;
WorldObject::~WorldObject() = default;

void WorldObject::init(const Ref<qorkit::RefCounted>& graphic) {
    QORObject::init(Ref<qorkit::RefCounted>());
    addVisual(graphic);
    addAttribute(COLLIDABLE);
    visual->set_anchor(6);
}

WorldObjectData* WorldObject::set_data(const Ref<WorldObjectData>& data) {
    setData(data);
    return _data.get();
}

bool WorldObject::set_autoActivate(bool on) {
    // Switching on from 0x200 gives 0x214; switching off again clears 0x4 alone, so DETECTOR stays
    // and 0x210 remains.
    if (on) addAttribute(AUTO_ACTIVATE | DETECTOR);
    else removeAttribute(AUTO_ACTIVATE);
    return on;
}

bool WorldObject::set_directlyActivatable(bool on) {
    if (on) addAttribute(DIRECTLY_ACTIVATABLE | ACTIVATABLE);
    else removeAttribute(DIRECTLY_ACTIVATABLE);
    return on;
}

qorkit::QORObject& WorldObject::setPosition(double x, double y) {
    if (get_autoZIndex()) {
        // The cast in depthAt drops the fraction toward zero: y 120.7 gives depth 720, y -50.5
        // gives 550.
        _depthFromFeet = depthAt(y);
        set_zIndex(*_depthFromFeet);
    }
    return QORObject::setPosition(x, y);
}

void WorldObject::takeDepthFromFeet() {
    _depthFromFeet = depthAt(get_position().y);
    set_zIndex(*_depthFromFeet);
}

// An empty _depthFromFeet equals no number, so update leaves the depth of a never placed object
// alone.
bool WorldObject::depthIsFromFeet() const { return _depthFromFeet == get_zIndex(); }

void WorldObject::update(double dt) {
    if (get_autoZIndex() && depthIsFromFeet()) takeDepthFromFeet();
    QORObject::update(dt);
}

void WorldObject::setData(const Ref<WorldObjectData>& data, const Tag& tag) {
    _data = data;
    // A null record clears _data but keeps whatever an earlier record had set.
    if (!data) return;
    if (data->visualName) visual->setAsset(qorkit::assets::QORAssets::getGraphic(*data->visualName, tag));
    // Bits are only added, so a type cannot clear the default COLLIDABLE: 0x3 gives 0x203.
    _attributes |= data->attributes;
    if (data->detectionRadius > 0) detectionRadius = data->detectionRadius;
    if (data->shape) collisionShape = data->shape;
    if (data->anchor) visual->setCustomAnchor(data->anchor->x, data->anchor->y);
    // Properties go last, so an overriding setProperties already sees the picture, bits, radius
    // and outline of the type.
    if (!data->properties.isNullOrUndefined()) setProperties(data->properties);
}

void WorldObject::setProperties(const qorkit::Dynamic&) {}
void WorldObject::activate(monster::Monster*) {}
void WorldObject::monsterEnteredRadius(monster::Monster*) { monsterInRadius = true; }
void WorldObject::monsterLeftRadius(monster::Monster*) { monsterInRadius = false; }
void WorldObject::monsterEnteredZone(monster::Monster*, Zone*) {}
void WorldObject::enteredZone(Zone*) {}
bool WorldObject::pickedUp(monster::Monster*) { return true; }
void WorldObject::dropped(monster::Monster*) {}
void WorldObject::worldResumed() {}

Ref<WorldObject> WorldObject::create_kqcore_world_WorldObject(const Ref<WorldObjectData>& data, const Tag& tag) {
    // The record must not be null here, although setData accepts null.
    const std::string className = data->objectClass ? data->objectClass->name : kClassName;
    Ref<WorldObject> object = qorkit::ClassRegistry::instance().createAs<WorldObject>(className, kClassName);
    object->setData(data, tag);
    return object;
}

Ref<WorldObject> WorldObject::createInstance(const map::WorldObjectInstanceData& instance, const Tag& tag) {
    Ref<WorldObject> object = create_kqcore_world_WorldObject(instance.objectData, tag);
    // Placed only after setData, because a type's NO_DEPTH_SORT bit decides whether y may set the
    // depth.
    object->setPosition(instance.position->x, instance.position->y);
    object->set_rotation(instance.rotation);
    object->setScale(instance.scale->x, instance.scale->y);
    object->name = instance.name.value_or("");
    return object;
}

}  // namespace kqcore::world
