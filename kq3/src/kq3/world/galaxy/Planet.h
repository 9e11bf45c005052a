// A planet in space: a grey mystery planet at half strength until discovered, then its own graphic;
// once completed it flies a flag with its letters. A planet set to orbit another circles it at the
// distance it had when it was set, orbitVelocity points a second.
#pragma once

#include "kq3/world/galaxy/Satellite.h"

namespace kq3::world::galaxy {

class GPCFlag;
class PlanetData;

class Planet : public Satellite {
public:
    static constexpr const char* UNDISCOVERED_IMAGE_NAME = "kq3.objects.planet_mystery";

    bool discovered = false;
    bool completed = false;
    qorkit::Ref<PlanetData> data;
    qorkit::Ref<GPCFlag> _flag;
    qorkit::Ref<qorkit::RefCounted> _planetImage;

    Planet();
    ~Planet() override;
    using Satellite::init;
    virtual void init(const qorkit::Ref<PlanetData>& data);

    const qorkit::Ref<PlanetData>& set_data(const qorkit::Ref<PlanetData>& record);
    bool set_discovered(bool value);
    bool set_completed(bool value);
    void update(double dt) override;
};

}  // namespace kq3::world::galaxy
