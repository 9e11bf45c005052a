#pragma once
// The account code's log line, shared by the files that make up WebUtils.
#include "kqcore/net/WebUtils.h"

#include <string>

namespace kqcore::net::detail {

inline void say(const WebUtils::LogFunction& log, const std::string& message) {
    if (log) log(message, WebUtils::DEFAULT_LOG_COL);
}

}  // namespace kqcore::net::detail
