#pragma once
// The OS stand-in's own log line, marked so it reads apart from the game's.
#include "nme/utils/SystemLog.h"

#include <string>

namespace platform {

inline void platformLog(const std::string& text) { nme::utils::SystemLog::write("[platform] " + text); }

}  // namespace platform
