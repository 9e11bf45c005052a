// The letter-sound set screen: prepared groups of two to four letter-sounds on the pages of a paged
// scroller; one press chooses a whole group.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class GPCData;
}
namespace kqui {
class Panel;
}

namespace vuz {

class ScreenPracticeGPCSetSelect {
public:
    using GPCs = std::vector<qorkit::Ref<kqcore::phonics::GPCData>>;
    using Pages = std::vector<std::vector<GPCs>>;
    using TokenPages = std::vector<std::vector<std::vector<std::string>>>;
    using Listener = std::function<void(const GPCs&)>;

    static constexpr const char* ID = "gpc_set_select";
    static const TokenPages& POTENTIAL_GPC_GROUPS();

    // Groups keep their token order; a group missing any token is dropped, and so is a page left
    // without groups.
    static Pages resolveAvailableGPCGroups(const GPCs& gpcs, const TokenPages& pages);
    static qorkit::Ref<kqui::Panel> _new(const qorkit::Dynamic& style, const Pages& pages, const Listener& listener);
};

}  // namespace vuz
