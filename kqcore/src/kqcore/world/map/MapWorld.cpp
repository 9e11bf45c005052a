/*
 * Builds a world from a map record and passes zone changes on to the objects in it. setData does
 * the building in one pass: walls, zone callbacks, monster, zones, scenery, then world objects. On
 * each update the base world moves first and the zone manager then checks the moving objects,
 * whose changes come back through onEnterZone and onExitZone. World objects join the zone manager
 * in addWorldObject and leave it in remove.
 */
#include "kqcore/world/map/MapWorld.h"

#include "kqcore/monster/Monster.h"
#include "kqcore/session/Save.h"
#include "kqcore/world/CameraController.h"
#include "kqcore/world/WorldObjectData.h"
#include "kqcore/world/Zone.h"
#include "kqcore/world/ZoneManager.h"
#include "kqcore/world/map/MapData.h"
#include "kqcore/world/map/SceneryLayer.h"
#include "kqcore/world/map/VisualInstanceData.h"
#include "kqcore/world/map/WorldObjectInstanceData.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORAtlas.h"
#include "qorkit/display/QORAtlasData.h"
#include "qorkit/display/QORAtlasRectData.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORGeomUtils.h"
#include "qorkit/geom/QORPolygon.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/geom/QORTransform.h"
#include "qorkit/physics/QORBody.h"
#include "qorkit/physics/QORCollisionDetection.h"
#include "qorkit/physics/QORPhysicsWorld.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/StringUtils.h"
#include "qorkit/runtime/UnicodeCase.h"
#include "qorkit/sys/flash/Bitmap.h"
#include "qorkit/sys/flash/Node.h"

#include <vector>

namespace kqcore::world::map {

// Made by name with the save as the one argument.
QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<MapWorld>(MapWorld::kClassName, ExploringWorld::kClassName)
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              // Without arguments the world is made with a null save.
                              auto save = a.empty() ? qorkit::Ref<session::Save>() : a[0].asRef<session::Save>();
                              return qorkit::Ref<qorkit::RefCounted>(qorkit::make<MapWorld>(save));
                          }));

using qorkit::QORObject;
using qorkit::Ref;
using qorkit::StringUtils;

namespace {

// "Trees.Oak" -> "trees/oak.png": the older maps' frame and file naming.
std::string slashedPngName(const std::string& name) {
    return StringUtils::replace(qorkit::UnicodeCase::toLowerCase(name), ".", "/") + ".png";
}

}  // namespace

MapWorld::MapWorld() = default;
MapWorld::~MapWorld() = default;

void MapWorld::init(const Ref<session::Save>& save) {
    // Made before the base init, because addWorldObject, remove and update use the manager without
    // a null test.
    zones = qorkit::make<ZoneManager>();
    ExploringWorld::init(save);
}

void MapWorld::setData(const Ref<MapData>& map, const std::string& sheet,
                       const std::optional<qorkit::geom::QORVector2D>& start) {
    data = map;
    // A null map is stored and nothing is built; checkCollisions and isClearThrow test for that.
    if (!map) return;
    monster::Monster* m = get_monster();
    // Read once here, so it must be set before setData. With it the walls are left to
    // checkCollisions; without it the monster gets a physics body and the walls become physics
    // surfaces.
    if (useQORCollision) {
        _collision = std::make_unique<qorkit::physics::QORCollisionDetection>();
    } else {
        m->addSimpleBody();
        if (map->walls)
            for (const std::vector<double>& wall : *map->walls) get_physics()->addSurface(wall);
    }
    cameraController->set_bounds(map->bounds.get());
    // The callbacks hold a plain pointer: the world owns the manager, so a counted reference back
    // to the world would keep both alive for good.
    zones->onEnterZone = [this](QORObject* o, Zone* z) { onEnterZone(o, z); };
    zones->onExitZone = [this](QORObject* o, Zone* z) { onExitZone(o, z); };
    // The monster is registered before this map's zones are added and before it is placed, so
    // these zones are not entered from its old position. The first update after it has been placed
    // reports them.
    zones->addObject(m, true);
    for (const Ref<qorkit::geom::QORPolygon>& shape : map->zones) zones->addZone(shape);
    set_backgroundColor(map->backgroundColor);
    _buildScenery(sheet);
    // A given start wins over the map's spawn object, which is then added like any other object
    // without moving the monster.
    if (start) m->setPosition(start->x, start->y);
    for (const Ref<WorldObjectInstanceData>& instance : map->objects) {
        Ref<WorldObject> o = WorldObject::createInstance(*instance, std::string("map"));
        if (!start && instance->name == "spawn") {
            m->setPosition(instance->position->x, instance->position->y);
        } else if (instance->name == "exit") {
            // Kept so that activatedObject can recognise the exit by comparing pointers.
            _exit = o;
            o->set_autoActivate(true);
            o->set_detector(true);
            o->detectionRadius = 50;
        }
        add(o.get());
    }
    // _buildScenery fetches its single pictures under this name, so it is cleared only when all
    // building is done.
    qorkit::assets::QORAssets::clear(std::string("map"));
}

// The sheet is either the name of an existing atlas file, whose frames are drawn in batches, or a
// folder from which each picture is loaded as an object of its own.
void MapWorld::_buildScenery(const std::string& sheet) {
    _atlas.reset();
    std::string folder = sheet;
    Ref<qorkit::geom::QORTransform> place;
    if (qorkit::assets::QORAssets::exists(sheet)) {
        Ref<qorkit::display::QORAtlasData> atlasData =
            qorkit::display::QORAtlasData::fromSWFLiberatorJSON(qorkit::assets::QORAssets::getJSON(sheet), sheet);
        if (data->version <= 1) {
            // The lower-case names are collected first because adding to the map during the walk
            // over it could upset the walk. emplace does not replace an entry, so a frame that
            // already has such a name keeps it.
            std::vector<std::pair<std::string, Ref<qorkit::display::QORAtlasRectData>>> aliases;
            for (const auto& [name, rect] : atlasData->images) aliases.emplace_back(slashedPngName(name), rect);
            for (const auto& [name, rect] : aliases) atlasData->images.emplace(name, rect);
        }
        _atlas = qorkit::make<qorkit::display::QORAtlas>(atlasData);
        // One transform serves all pictures, so anchor, position, scale and rotation must each be
        // set again for every one.
        place = qorkit::make<qorkit::geom::QORTransform>();
    } else if (!folder.empty() && folder.back() != '/') {
        // "forest" becomes "forest/" so that a file name can be appended; an empty name stays
        // empty.
        folder += '/';
    }
    for (const Ref<SceneryLayer>& layer : data->scenery) {
        if (_atlas) {
            // Each layer gets one node that collects its frames; if none was drawn, the holder is
            // taken out again below.
            Ref<qorkit::sys::flash::Node> node = qorkit::make<qorkit::sys::flash::Node>();
            Ref<QORObject> holder = qorkit::make<QORObject>(Ref<qorkit::RefCounted>(node));
            add(holder.get());
            bool drew = false;
            for (const Ref<VisualInstanceData>& e : layer->elements) {
                // A picture without a name, or with one the atlas lacks, is skipped without an
                // error.
                auto it = e->visualName ? _atlas->data->images.find(*e->visualName) : _atlas->data->images.end();
                if (it == _atlas->data->images.end()) continue;
                const qorkit::geom::QORRect& r = it->second->rect;
                // From version 2 on, a position means the middle of the picture, so a frame of 100
                // by 60 is anchored at 50, 30. Older maps use the frame's origin.
                if (data->version >= 2) place->setAnchor(r.width / 2, r.height / 2);
                else place->setAnchor(0, 0);
                place->get_position().set(e->position->x, e->position->y);
                place->get_scale().set(e->scale->x, e->scale->y);
                place->set_rotation(e->rotation);
                node->addBatchedTexturedQuad(_atlas->texture.get(), r.x, r.y, r.width, r.height, place->get_transform());
                drew = true;
            }
            if (!drew) remove(holder.get());
            continue;
        }
        for (const Ref<VisualInstanceData>& e : layer->elements) {
            if (!e->visualName) continue;
            std::string name = *e->visualName;
            // A name without ".png" is in the older dotted form: with the folder "forest/",
            // "Trees.Oak" is loaded from "forest/trees/oak.png".
            if (name.find(".png") == std::string::npos) name = slashedPngName(name);
            Ref<qorkit::RefCounted> graphic = qorkit::assets::QORAssets::getGraphic(folder + name, std::string("map"));
            if (!graphic) continue;
            Ref<QORObject> o = qorkit::make<QORObject>(graphic);
            applyInstanceProperties(o.get(), *e);
            if (data->version == 1) o->visual->set_anchor(1);
            o->set_scrollRatio(layer->scrollRatio);
            if (layer->foreground) o->set_zIndex(5000);
            add(o.get());
        }
    }
}

// Position and scale must not be null. InstanceData::unarchive supplies a scale if the record has
// none.
QORObject* MapWorld::applyInstanceProperties(QORObject* object, const InstanceData& placement) {
    object->setPosition(placement.position->x, placement.position->y);
    object->set_rotation(placement.rotation);
    object->setScale(placement.scale->x, placement.scale->y);
    return object;
}

void MapWorld::update(double dt) {
    ExploringWorld::update(dt);
    // Runs after the base update so that zones are tested against this frame's positions.
    zones->updateDynamicObjects();
}

void MapWorld::dispose() {
    if (_atlas) _atlas->dispose();
    ExploringWorld::dispose();
}

void MapWorld::remove(qorkit::QOREntity* entity) {
    // The base class may drop the last reference, and the zone manager still needs the object to
    // report its exits.
    Ref<qorkit::QOREntity> keep(entity);
    ExploringWorld::remove(entity);
    if (auto* o = dynamic_cast<WorldObject*>(entity)) zones->removeObject(o);
}

void MapWorld::addWorldObject(WorldObject* object) {
    ExploringWorld::addWorldObject(object);
    // Whether an object is followed from zone to zone is decided once, here; one without the
    // roaming attribute is placed only on being added.
    zones->addObject(object, object->hasAttribute(WorldObject::ROAMING));
}

void MapWorld::checkCollisions(qorkit::physics::QORCollisionDetection* collision) {
    ExploringWorld::checkCollisions(collision);
    monster::Monster* m = get_monster();
    if (!m->get_collidable() || !data || !data->walls) return;
    for (const std::vector<double>& wall : *data->walls) collision->circleLines(*m, 30, wall);
}

// A throw is clear if its line crosses no wall and its end keeps the clearance from all of them.
// The path itself may pass closer to a wall than that.
bool MapWorld::isClearThrow(const qorkit::geom::QORVector2D& from, const qorkit::geom::QORVector2D& to,
                            double clearance) const {
    if (!data || !data->walls) return true;
    using qorkit::geom::QORGeomUtils;
    qorkit::geom::QORVector2D near;
    for (const std::vector<double>& wall : *data->walls) {
        // A wall is a chain of points, each pair of neighbours one segment.
        for (std::size_t i = 0; i + 3 < wall.size(); i += 2) {
            // Six numbers are three points and give two segments, at i = 0 and i = 2. A single
            // number left over at the end is ignored.
            const double x1 = wall[i], y1 = wall[i + 1], x2 = wall[i + 2], y2 = wall[i + 3];
            if (QORGeomUtils::lineIntersection(x1, y1, x2, y2, from.x, from.y, to.x, to.y)) return false;
            QORGeomUtils::lineClosestPoint(to.x, to.y, x1, y1, x2, y2, &near);
            // Squares are compared to save a root: with a clearance of 50, a wall 30 from the
            // target gives 900 < 2500 and blocks the throw. A wall at exactly 50 does not.
            if (qorkit::geom::QORVector2D::distanceSq(near, to) < clearance * clearance) return false;
        }
    }
    return true;
}

void MapWorld::activatedObject(monster::Monster* m, WorldObject* object) {
    ExploringWorld::activatedObject(m, object);
    // The base class handles the activation first, then the world ends.
    if (_exit && object == _exit.get()) completed();
}

// A monster that is not a drone is announced to each world object in the zone. Any other world
// object is told that it has entered and then hears of each monster already there.
void MapWorld::onEnterZone(QORObject* object, Zone* zone) {
    auto* m = dynamic_cast<monster::Monster*>(object);
    if (m && !m->get_drone()) {
        // The zone already lists the newcomer when this runs, so the object itself has to be left
        // out.
        for (const Ref<QORObject>& o : *zone->objects)
            if (auto* w = dynamic_cast<WorldObject*>(o.get()); w && w != object) w->monsterEnteredZone(get_monster(), zone);
    } else if (auto* w = dynamic_cast<WorldObject*>(object)) {
        w->enteredZone(zone);
        for (const Ref<QORObject>& o : *zone->objects)
            if (auto* other = dynamic_cast<monster::Monster*>(o.get())) w->monsterEnteredZone(other, zone);
    }
}

// Mirrors onEnterZone, but the zone has already dropped the leaving object, so the walks meet only
// those who stay.
void MapWorld::onExitZone(QORObject* object, Zone* zone) {
    auto* m = dynamic_cast<monster::Monster*>(object);
    if (m && !m->get_drone()) {
        for (const Ref<QORObject>& o : *zone->objects)
            if (auto* w = dynamic_cast<WorldObject*>(o.get()); w && w != object) w->monsterExitedZone(get_monster(), zone);
    } else if (auto* w = dynamic_cast<WorldObject*>(object)) {
        w->exitedZone(zone);
        for (const Ref<QORObject>& o : *zone->objects)
            if (auto* other = dynamic_cast<monster::Monster*>(o.get())) w->monsterExitedZone(other, zone);
    }
}

}  // namespace kqcore::world::map
