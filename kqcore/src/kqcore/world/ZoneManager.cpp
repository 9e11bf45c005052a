/*
 * Keeps track of which objects stand in which zones and calls the enter and exit callbacks when
 * that changes. Zones hold the membership themselves; an object added as dynamic also gets a list
 * of its current zones, stored under its id, so that an update can test those few first.
 * Membership changes go through _enter and _exit, which alter the zone before calling back, so a
 * callback already sees the new state.
 */
#include "kqcore/world/ZoneManager.h"

#include "kqcore/world/Zone.h"
#include "qorkit/QORObject.h"

namespace kqcore::world {

using qorkit::QORObject;
using qorkit::Ref;

ZoneManager::ZoneManager()
    : zones(new ZoneList()), _dynamicObjects(new qorkit::support::SLL<Ref<QORObject>>()) {
    zones->reuseIterator = true;
    _dynamicObjects->reuseIterator = true;
}

Zone* ZoneManager::addZone(Ref<qorkit::geom::IQORShape> shape) {
    Ref<Zone> zone(new Zone(std::move(shape)));
    zones->add(zone);
    return zone.get();
}

void ZoneManager::_enter(QORObject* object, Zone* zone) {
    zone->add(object);
    if (onEnterZone) onEnterZone(object, zone);
}

void ZoneManager::_exit(QORObject* object, Zone* zone) {
    // The callback runs only if the zone really held the object, which lets removeObject offer a
    // static object to every zone.
    if (zone->remove(object) && onExitZone) onExitZone(object, zone);
}

void ZoneManager::addObject(QORObject* object, bool dynamic) {
    Ref<ZoneList> own;
    if (dynamic) {
        own = Ref<ZoneList>(new ZoneList());
        own->reuseIterator = true;
        _zonesByDynamicObjectId[object->id] = own;
        _dynamicObjects->add(Ref<QORObject>(object));
    }
    for (const Ref<Zone>& zone : *zones) {
        if (!zone->contains(*object)) continue;
        _enter(object, zone.get());
        if (own) own->add(zone);
    }
}

void ZoneManager::removeObject(QORObject* object) {
    // Dropping the object from _dynamicObjects may release its last reference, and the exits still
    // need it.
    Ref<QORObject> keep(object);
    auto it = _zonesByDynamicObjectId.find(object->id);
    if (it != _zonesByDynamicObjectId.end()) {
        // Held here because erasing the map entry gives up the map's reference to the list walked
        // below.
        Ref<ZoneList> own = it->second;
        _zonesByDynamicObjectId.erase(it);
        _dynamicObjects->remove(keep);
        for (const Ref<Zone>& zone : *own) _exit(object, zone.get());
        return;
    }
    for (const Ref<Zone>& zone : *zones) _exit(object, zone.get());
}

void ZoneManager::updateDynamicObjects() {
    for (const Ref<QORObject>& object : *_dynamicObjects) updateObject(object.get());
}

void ZoneManager::updateObject(QORObject* object) {
    auto it = _zonesByDynamicObjectId.find(object->id);
    if (it == _zonesByDynamicObjectId.end()) {
        for (const Ref<Zone>& zone : *zones) {
            // A static object has no list of its own, so each zone's membership is compared with
            // its shape.
            bool has = zone->has(object);
            bool inside = zone->contains(*object);
            if (has && !inside) _exit(object, zone.get());
            else if (!has && inside) _enter(object, zone.get());
        }
        return;
    }
    ZoneList& own = *it->second;
    // The search for new zones runs only if the object stood in none or has just left one.
    bool changed = own.isEmpty();
    for (auto* n = own.head.get(); n;) {
        Zone* zone = n->val.get();
        if (zone->contains(*object)) {
            n = n->next.get();
            continue;
        }
        // Unlinking gives up the list's reference to the zone, which _exit still uses.
        Ref<Zone> keep(zone);
        n = own.unlink(n).get();
        _exit(object, zone);
        changed = true;
    }
    if (!changed) return;
    for (const Ref<Zone>& zone : *zones) {
        // Zones still in the list were tested above and must not be entered twice.
        if (own.contains(zone) || !zone->contains(*object)) continue;
        own.add(zone);
        _enter(object, zone.get());
    }
}

ZoneManager::ZoneList* ZoneManager::getZonesForDynamicObject(const QORObject* object) const {
    auto it = _zonesByDynamicObjectId.find(object->id);
    return it == _zonesByDynamicObjectId.end() ? nullptr : it->second.get();
}

void ZoneManager::addToZone(QORObject* object, Zone* zone) { _enter(object, zone); }

void ZoneManager::removeFromZone(QORObject* object, Zone* zone) { _exit(object, zone); }

}  // namespace kqcore::world
