// An empty base for world-object property classes. It is not a data record, so a properties class
// derived from it alone leaves a type's properties as the raw JSON object.
#pragma once

#include "qorkit/runtime/Ref.h"

namespace kqcore::world {

class WorldObjectPropertiesData : public qorkit::RefCounted {
public:
    static constexpr const char* kClassName = "kqcore.world.WorldObjectPropertiesData";
};

}  // namespace kqcore::world
