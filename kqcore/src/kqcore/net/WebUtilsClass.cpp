// WebUtils by name: the class and its self-test ("runTests") in the runtime's class registry, so
// that the self-test can be started without a compiled-in reference to it.
#include "kqcore/net/WebUtils.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::net {

bool WebUtils::registerClass() {
    qorkit::ClassRegistry::define<WebUtils>("kqcore.net.WebUtils").staticMethod("runTests", [](const auto&) {
        runTests();
        return qorkit::Dynamic();
    });
    return true;
}

namespace {
[[maybe_unused]] const bool registered = WebUtils::registerClass();
}  // namespace

}  // namespace kqcore::net
