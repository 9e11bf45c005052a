// A round button showing one monster part (or the missing-part picture) that remembers the part.
#pragma once

#include "kqcore/ui/RoundButton.h"

namespace kqcore::monster {
class MonsterPartData;
}

namespace kqcore::ui {

class PartBubble : public RoundButton {
public:
    static constexpr const char* PART_NONE = "kqcore/assets/customisation/images/part-none.svg";

    using RoundButton::init;
    virtual void init(double radius, const qorkit::Ref<monster::MonsterPartData>& part);

    qorkit::Ref<monster::MonsterPartData> data;
};

}  // namespace kqcore::ui
