// The create-monster screen: only the monster customisation view; confirming the monster reports an
// event (target the screen's panel, index 1), and the flow reads the monster from the view.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <vector>

namespace qorkit::ui {
class QORUIEvent;
}
namespace kqcore::monster {
class MonsterData;
class MonsterPartData;
}
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenCreateMonster {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr const char* ID = "create_monster";
    static constexpr const char* CUSTOMISE_MONSTER_UI_NAME = "customise_monster";

    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Listener& listener,
                                         const qorkit::Ref<kqcore::monster::MonsterData>& monsterData,
                                         const std::vector<qorkit::Ref<kqcore::monster::MonsterPartData>>& parts);
};

}  // namespace vuz
