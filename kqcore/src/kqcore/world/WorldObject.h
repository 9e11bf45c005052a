// The base of every interactive thing in an exploring world (food, stars, chests, tube entrances,
// missions, characters, the monster): a primary visual standing on its position (anchor bottom
// centre), a type record, behaviour bits, a detection radius, an optional collision outline, depth
// following y, and the hooks the exploring and map worlds call. Also the factories that make objects
// from types and map instances; the classes they name are made only through the class registry and
// must be world-object classes.
#pragma once

#include "qorkit/QORObject.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qorkit::geom {
class QORPolygon;
}

namespace kqcore::monster {
class Monster;
}
namespace kqcore::world::map {
class WorldObjectInstanceData;
}
namespace kqcore::world::missions {
class Mission;
}

namespace kqcore::world {

class WorldObjectData;
class Zone;

class WorldObject : public qorkit::QORObject {
public:
    static constexpr const char* kClassName = "kqcore.world.WorldObject";
    using Tag = std::optional<std::string>;

    enum Attribute : int32_t {
        ACTIVATABLE = 0x1,
        DIRECTLY_ACTIVATABLE = 0x2,
        AUTO_ACTIVATE = 0x4,
        COLLECTABLE = 0x8,
        DETECTOR = 0x10,
        ROAMING = 0x20,
        CARRIABLE = 0x40,
        NO_DEPTH_SORT = 0x80,
        STACKABLE = 0x100,
        COLLIDABLE = 0x200,
    };

    bool monsterInRadius = false;
    double detectionRadius = 30;
    bool busy = false;
    qorkit::Ref<qorkit::geom::QORPolygon> collisionShape;
    qorkit::Ref<WorldObjectData> _data;
    int32_t _attributes = COLLIDABLE;
    // The depth the feet last gave; no depth at first.
    std::optional<int> _depthFromFeet;

    WorldObject();
    ~WorldObject() override;
    using QORObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    WorldObjectData* get_data() const { return _data.get(); }
    WorldObjectData* set_data(const qorkit::Ref<WorldObjectData>& data);

    // Attribute views.
    bool get_autoZIndex() const { return !hasAttribute(NO_DEPTH_SORT); }
    bool set_autoZIndex(bool on) { setAttribute(NO_DEPTH_SORT, !on); return on; }
    bool get_activatable() const { return hasAttribute(ACTIVATABLE); }
    bool set_activatable(bool on) { setAttribute(ACTIVATABLE, on); return on; }
    bool get_autoActivate() const { return hasAttribute(AUTO_ACTIVATE); }
    bool set_autoActivate(bool on);
    bool get_detector() const { return hasAttribute(DETECTOR); }
    bool set_detector(bool on) { setAttribute(DETECTOR, on); return on; }
    bool get_carriable() const { return hasAttribute(CARRIABLE); }
    bool set_carriable(bool on) { setAttribute(CARRIABLE, on); return on; }
    bool get_directlyActivatable() const { return hasAttribute(DIRECTLY_ACTIVATABLE); }
    bool set_directlyActivatable(bool on);
    bool get_collidable() const { return hasAttribute(COLLIDABLE); }
    bool set_collidable(bool on) { setAttribute(COLLIDABLE, on); return on; }

    void setAttribute(int32_t bits, bool on) { on ? addAttribute(bits) : removeAttribute(bits); }
    void addAttribute(int32_t bits) { _attributes |= bits; }
    void removeAttribute(int32_t bits) { _attributes &= ~bits; }
    bool hasAttribute(int32_t bits) const { return (_attributes & bits) == bits; }
    bool hasAnyOfAttributes(int32_t bits) const { return (_attributes & bits) != 0; }

    QORObject& setPosition(double x, double y) override;
    // Depth follows the feet between placements too: a depth that y gave is taken again, once a
    // step, from where the object now stands (moves that bypass setPosition: tweens, jumps). A
    // depth set since by other means is kept until the next placement.
    void update(double dt) override;
    // The depth of an object standing at y: further down the screen is in front.
    static int depthAt(double y) { return static_cast<int>(y) + 600; }

    virtual void setData(const qorkit::Ref<WorldObjectData>& data, const Tag& tag = std::nullopt);
    virtual void setProperties(const qorkit::Dynamic& properties);
    virtual void activate(monster::Monster* monster);
    virtual void monsterEnteredRadius(monster::Monster* monster);
    virtual void monsterLeftRadius(monster::Monster* monster);
    virtual void monsterEnteredZone(monster::Monster* monster, Zone* zone);
    virtual void enteredZone(Zone* zone);
    virtual bool pickedUp(monster::Monster* monster);
    virtual void dropped(monster::Monster* monster);
    virtual void worldResumed();
    void monsterExitedZone(monster::Monster*, Zone*) {}
    void exitedZone(Zone*) {}
    void worldSuspended() {}

    // An instance of the type's class (which must be a world-object class) given the type.
    static qorkit::Ref<WorldObject> create_kqcore_world_WorldObject(const qorkit::Ref<WorldObjectData>& data,
                                                                    const Tag& tag = std::nullopt);
    // The same, as a mission; empty when the object made is not one.
    static qorkit::Ref<missions::Mission> create_kqcore_world_missions_Mission(const qorkit::Ref<WorldObjectData>& data,
                                                                               const Tag& tag = std::nullopt);
    static qorkit::Ref<WorldObject> createInstance(const map::WorldObjectInstanceData& instance,
                                                   const Tag& tag = std::nullopt);

protected:
    // The depth of where the object stands now, remembered as given by its feet.
    void takeDepthFromFeet();
    // Whether a depth its feet gave is still its own (no other depth set since).
    bool depthIsFromFeet() const;
};

}  // namespace kqcore::world
