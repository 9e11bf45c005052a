// Opens a request's address in the system browser (see BrowserLauncher); the window name is not
// used on this platform.
#pragma once

#include "nme/net/URLRequest.h"

#include <string>

namespace nme::net {

bool navigateToURL(const URLRequest& request, const std::string& window = "");

}  // namespace nme::net
