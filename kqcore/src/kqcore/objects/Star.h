// A plain star picture, for screens outside exploring worlds.
#pragma once

#include "qorkit/QORObject.h"

namespace kqcore::objects {

class Star : public qorkit::QORObject {
public:
    using QORObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;
};

}  // namespace kqcore::objects
