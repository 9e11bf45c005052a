// A round button that shows the picture of a monster part and carries that part's record; with no
// picture it shows the no-part picture.
#pragma once

#include "kqui/RoundButton.h"

namespace kqcore::monster {
class MonsterPartData;
}

namespace kqui {

class PartBubble : public RoundButton {
public:
    static constexpr const char* PART_NONE = "kqcore/assets/customisation/images/part-none.svg";
    static qorkit::Dynamic DEFAULT_STYLE();

    qorkit::Ref<kqcore::monster::MonsterPartData> data;

    PartBubble();
    ~PartBubble() override;
    using RoundButton::init;
    virtual void init(double radius, const qorkit::Ref<kqcore::monster::MonsterPartData>& data,
                      const qorkit::Ref<qorkit::RefCounted>& image = {}, const qorkit::Dynamic& style = nullptr);
};

}  // namespace kqui
