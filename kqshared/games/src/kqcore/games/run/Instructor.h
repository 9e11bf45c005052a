// A collectable of a running game's learning section carrying one learning item: touched by the
// monster, it says the item's sound once and is spent until it is reset. Without a picture it shows
// a magenta disc.
#pragma once

#include "qorkit/QORObject.h"

namespace kqcore::phonics {
class BaseLearningData;
}

namespace kqcore::games::run {

class Instructor : public qorkit::QORObject {
public:
    Instructor();
    ~Instructor() override;

    qorkit::Ref<phonics::BaseLearningData> data;
    bool activated = false;

    using QORObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& asset) override;
    // `object` is what touched it (the monster).
    virtual void activate(qorkit::QORObject* object);
    virtual void reset();
};

}  // namespace kqcore::games::run
