// The red flag a completed planet flies, with the planet's letters on it.
#pragma once

#include "qorkit/QORObject.h"

#include <optional>
#include <string>

namespace kqcore::phonics {
class BaseView;
}

namespace kq3::world::galaxy {

class GPCFlag : public qorkit::QORObject {
public:
    static constexpr const char* FLAG = "kq3.objects.flagred";

    qorkit::Ref<kqcore::phonics::BaseView> _gpcView;

    GPCFlag();
    ~GPCFlag() override;
    using QORObject::init;
    virtual void init(const std::optional<std::string>& text);
};

}  // namespace kq3::world::galaxy
