// The merge self-test started the way the application starts it: through the class registry, by
// class and operation name, with its lines going to the information log.
#include "kqcore/Log.h"
#include "kqcore/net/WebUtils.h"

#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Error.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Nothing else here names the registering file; this keeps the linker from dropping it.
[[maybe_unused]] const auto keepRegistration = &kqcore::net::WebUtils::registerClass;

}  // namespace

TEST(SelfTestByName, RunTestsThroughTheRegistryPassesEveryCheck) {
    std::vector<std::string> lines;
    kqcore::Log::setSink([&](const std::string& line) { lines.push_back(line); });
    const auto& registry = qorkit::ClassRegistry::instance();
    ASSERT_NE(registry.find("kqcore.net.WebUtils"), nullptr);
    registry.callStatic("kqcore.net.WebUtils", "runTests");
    kqcore::Log::resetForTests();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "ALL TESTS PASSED!");
    auto starting = [&](const char* prefix) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(starting("PASS: "), 53);
    EXPECT_EQ(starting("FAIL: "), 0);
    EXPECT_THROW(registry.callStatic("kqcore.net.WebUtils", "noSuchTest"), qorkit::Error);
    EXPECT_THROW(registry.callStatic("kqcore.net.NoSuchClass", "runTests"), qorkit::Error);
}

TEST(SelfTestByName, FixtureBuildersAreReachedByNameWithTheSameRecords) {
    using qorkit::Dynamic;
    using kqcore::net::WebUtils;
    const auto& registry = qorkit::ClassRegistry::instance();
    const auto json = [](const Dynamic& d) { return d.toJson(); };
    EXPECT_EQ(registry.callStatic("kqcore.net.WebUtils", "getTestGuid", {Dynamic(12), Dynamic(7)}).asString(),
              WebUtils::getTestGuid(12, 7));
    EXPECT_EQ(json(registry.callStatic("kqcore.net.WebUtils", "createTestUser",
                                       {Dynamic(2), Dynamic(1), Dynamic(true), Dynamic(42)})),
              json(WebUtils::createTestUser(2, 1, true, 42)));
    EXPECT_EQ(json(registry.callStatic("kqcore.net.WebUtils", "createTestPlayer", {Dynamic(false), Dynamic(2), Dynamic(5)})),
              json(WebUtils::createTestPlayer(false, 2, 5)));
    EXPECT_EQ(json(registry.callStatic("kqcore.net.WebUtils", "createTestSave",
                                       {Dynamic(std::string("kq2")), Dynamic(true), Dynamic(9)})),
              json(WebUtils::createTestSave("kq2", true, 9)));
}
