// The phonics goals the game core hands to a minigame world when it starts it: the target GPC, the
// other GPCs the child knows in priority order, the words and tricky word to use, and a few flags.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace kqcore::phonics {
class GPCData;
class WordData;
}  // namespace kqcore::phonics

namespace kqcore::minigame {

class AdventureLearningGoals : public qorkit::RefCounted {
public:
    std::optional<std::string> id;
    std::optional<std::vector<qorkit::Ref<phonics::GPCData>>> targetGPCs;
    std::optional<std::vector<qorkit::Ref<phonics::GPCData>>> otherGPCsPriority;
    std::optional<std::vector<qorkit::Ref<phonics::WordData>>> words;
    qorkit::Ref<phonics::WordData> tricky;
    bool onlyUseTargetAsGoal = false;
    int difficulty = 0;
    bool starCounterVisible = true;
    bool canExit = false;
};

}  // namespace kqcore::minigame
