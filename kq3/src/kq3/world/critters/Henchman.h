// A goblin henchman: a phonics carrier drawn as a goblin holding its capsule.
#pragma once

#include "kq3/world/objects/PhonicsCarrier.h"

namespace kq3::world::critters {

class Henchman : public objects::PhonicsCarrier {
public:
    static constexpr const char* kClassName = "kq3.world.critters.Henchman";
    static constexpr const char* CLIP = "kq3.characters.goblin";
    static constexpr double VIEW_SIZE = 80, VIEW_X = -38, VIEW_Y = -46;

    Henchman();
    ~Henchman() override;
    using PhonicsCarrier::init;
    void init() override;
    virtual void init(const qorkit::Ref<kqcore::phonics::BaseLearningData>& content, const qorkit::Dynamic& viewType);
};

}  // namespace kq3::world::critters
