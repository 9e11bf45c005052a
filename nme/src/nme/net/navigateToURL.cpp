/*
 * Passes on only the address; method, headers and body are dropped.
 */
#include "nme/net/navigateToURL.h"

#include "nme/net/BrowserLauncher.h"

namespace nme::net {

bool navigateToURL(const URLRequest& request, const std::string&) { return BrowserLauncher::open(request.url); }

}  // namespace nme::net
