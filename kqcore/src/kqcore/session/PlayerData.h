// A player kept on the device. Only what the session layer reads of it lives here so far: the
// player's guid, which a save needs before it may be stored.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>

namespace kqcore::session {

class PlayerData : public qorkit::RefCounted {
public:
    std::optional<std::string> guid;
};

}  // namespace kqcore::session
