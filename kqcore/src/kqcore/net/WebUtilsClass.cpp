// WebUtils by name: the class, its self-test ("runTests") and the self-test's fixture builders in the
// runtime's class registry, so that they can be reached without a compiled-in reference to them.
// Arguments arrive as dynamic values; a missing or null one takes the operation's default.
#include "kqcore/net/WebUtils.h"

#include "qorkit/runtime/ClassRegistry.h"

namespace kqcore::net {

namespace {

using Args = std::vector<qorkit::Dynamic>;

bool given(const Args& a, std::size_t i) { return i < a.size() && !a[i].isNullOrUndefined(); }
int32_t intArg(const Args& a, std::size_t i) { return given(a, i) ? a[i].asInt() : 0; }
bool boolArg(const Args& a, std::size_t i) { return given(a, i) && a[i].asBool(); }

}  // namespace

bool WebUtils::registerClass() {
    qorkit::ClassRegistry::define<WebUtils>("kqcore.net.WebUtils")
        .staticMethod("runTests",
                      [](const Args&) {
                          runTests();
                          return qorkit::Dynamic();
                      })
        .staticMethod("getTestGuid",
                      [](const Args& a) {
                          return qorkit::Dynamic(getTestGuid(given(a, 0) ? std::optional<int>(a[0].asInt()) : std::nullopt,
                                                             given(a, 1) ? std::optional<int32_t>(a[1].asInt())
                                                                         : std::nullopt));
                      })
        .staticMethod("createTestUser",
                      [](const Args& a) { return createTestUser(intArg(a, 0), intArg(a, 1), boolArg(a, 2), intArg(a, 3)); })
        .staticMethod("createTestPlayer",
                      [](const Args& a) { return createTestPlayer(boolArg(a, 0), intArg(a, 1), intArg(a, 2)); })
        .staticMethod("createTestSave", [](const Args& a) {
            return createTestSave(given(a, 0) ? a[0].asString() : std::string(), boolArg(a, 1), intArg(a, 2));
        });
    return true;
}

namespace {
[[maybe_unused]] const bool registered = WebUtils::registerClass();
}  // namespace

}  // namespace kqcore::net
