// The zones of a map world and who stands in them. Moving objects keep a list of their zones and
// are checked every frame; exits are reported before entries. Static objects are placed once when
// added. The callbacks run inside the manager's walks and must not add, remove or update objects
// of the same manager.
#pragma once

#include "qorkit/runtime/Func.h"
#include "qorkit/runtime/Ref.h"
#include "qorkit/support/SLL.h"

#include <unordered_map>

namespace qorkit {
class QORObject;
}
namespace qorkit::geom {
class IQORShape;
}

namespace kqcore::world {

class Zone;

class ZoneManager : public qorkit::RefCounted {
public:
    using ZoneList = qorkit::support::SLL<qorkit::Ref<Zone>>;
    using Callback = qorkit::Func<void(qorkit::QORObject*, Zone*)>;

    qorkit::Ref<ZoneList> zones;
    qorkit::Ref<qorkit::support::SLL<qorkit::Ref<qorkit::QORObject>>> _dynamicObjects;
    std::unordered_map<int, qorkit::Ref<ZoneList>> _zonesByDynamicObjectId;
    Callback onEnterZone;
    Callback onExitZone;

    ZoneManager();

    Zone* addZone(qorkit::Ref<qorkit::geom::IQORShape> shape);
    void addObject(qorkit::QORObject* object, bool dynamic = false);
    void removeObject(qorkit::QORObject* object);
    void updateDynamicObjects();
    void updateObject(qorkit::QORObject* object);
    // Null for an object that is not moving.
    ZoneList* getZonesForDynamicObject(const qorkit::QORObject* object) const;
    void addToZone(qorkit::QORObject* object, Zone* zone);
    void removeFromZone(qorkit::QORObject* object, Zone* zone);

private:
    void _enter(qorkit::QORObject* object, Zone* zone);
    void _exit(qorkit::QORObject* object, Zone* zone);
};

}  // namespace kqcore::world
