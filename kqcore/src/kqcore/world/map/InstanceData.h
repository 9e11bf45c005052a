// A placement in a map: position (required), scale and rotation.
#pragma once

#include "kqcore/data/BaseData.h"
#include "qorkit/geom/QORVector2D.h"

namespace kqcore::world::map {

class InstanceData : public data::BaseData {
public:
    static constexpr const char* kClassName = "kqcore.world.map.InstanceData";

    qorkit::Ref<qorkit::geom::QORVector2D> position;
    qorkit::Ref<qorkit::geom::QORVector2D> scale;
    double rotation = 0;

    void unarchive(const qorkit::Dynamic& data) override;
};

}  // namespace kqcore::world::map
