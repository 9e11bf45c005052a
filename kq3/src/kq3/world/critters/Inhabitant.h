// A planet's inhabitant, a pook: placed by room data and found by name by the planet intro, whose
// prince freezes it ("freeze").
#pragma once

#include "kqcore/world/WorldObject.h"

namespace kq3::world::critters {

class Inhabitant : public kqcore::world::WorldObject {
public:
    static constexpr const char* CLIP = "kq3.characters.pook";

    Inhabitant();
    ~Inhabitant() override;
    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;
};

}  // namespace kq3::world::critters
