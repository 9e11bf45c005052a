// Seven coloured bands, 182 points high, stretched horizontally to any width.
#pragma once

#include "qorkit/QORObject.h"

#include <array>
#include <cstdint>

namespace kqcore::ui {

class Rainbow : public qorkit::QORObject {
public:
    static constexpr std::array<uint32_t, 7> _rainbowColors{0xFF2328, 0xFF952D, 0xFFCB2B, 0x90D341,
                                                            0x2C8BD4, 0x6F06E6, 0xBD57A9};

    using qorkit::QORObject::init;
    void init() override;
    void setWidth(double width);
};

}  // namespace kqcore::ui
