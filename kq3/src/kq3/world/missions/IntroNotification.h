// The last steps both planet intros share: the task sentence in the HUD, the poke and the
// narrator's instruction. The intro completes as the task shows: the child, free to go, reads what
// to do while the narrator says so.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>

namespace kqcore::world::missions {
class Mission;
}
namespace qorkit {
class QORScript;
}

namespace kq3::world::missions {

struct IntroNotification {
    static constexpr const char* POKE = "kq3/assets/audio/sfx/sfx_poke.wav";
    static constexpr const char* SHOW_WHAT_TO_DO = "kq3/assets/audio/narration/narr_ShowWhatToDo.wav";

    // Appends the steps to the script; the mission's world shows the text and the mission completes.
    static void append(qorkit::QORScript& script, kqcore::world::missions::Mission* mission,
                       const std::optional<std::string>& text);
};

}  // namespace kq3::world::missions
