#include "nme/utils/SystemLog.h"
#include "platform/NativeBridge.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <cstdlib>

using platform::NativeBridge;

namespace {

class Bridge : public ::testing::Test {
protected:
    void SetUp() override {
        NativeBridge::resetForTests();
        nme::utils::SystemLog::setSink([this](const std::string& l) { log.push_back(l); });
        for (const char* v : {"http_proxy", "HTTP_PROXY"}) {
            if (const char* old = std::getenv(v)) saved.emplace_back(v, old);
            unsetenv(v);
        }
    }
    void TearDown() override {
        nme::utils::SystemLog::setSink({});
        unsetenv("http_proxy");
        unsetenv("HTTP_PROXY");
        for (auto& [k, v] : saved) setenv(k.c_str(), v.c_str(), 1);
        NativeBridge::resetForTests();
    }
    std::vector<std::string> log;
    std::vector<std::pair<std::string, std::string>> saved;
};

TEST_F(Bridge, ProxyFromTheEnvironment) {
    struct Case { const char* var; const char* value; std::optional<std::string> host; int port; };
    Case cases[] = {
        {"http_proxy", "http://proxy.example:3128/", "proxy.example", 3128},
        {"http_proxy", "proxy.example:8080", "proxy.example", 8080},
        {"HTTP_PROXY", "http://user:secret@10.0.0.1:80", "10.0.0.1", 80},
        {"http_proxy", "http://[::1]:9000", "::1", 9000},
        {"http_proxy", "http://proxy.example", "proxy.example", 0},
        {"http_proxy", "http://proxy.example:99999", "proxy.example", 0},
        {"http_proxy", "", std::nullopt, 0},
    };
    for (auto& c : cases) {
        NativeBridge::resetForTests();
        unsetenv("http_proxy");
        unsetenv("HTTP_PROXY");
        setenv(c.var, c.value, 1);
        EXPECT_EQ(NativeBridge::getProxyHost(), c.host) << c.value;
        EXPECT_EQ(NativeBridge::getProxyPort(), c.port) << c.value;
    }
}

TEST_F(Bridge, ProxyIsReadOnceUntilTheAudioSessionIsSet) {
    setenv("http_proxy", "first:1", 1);
    EXPECT_EQ(NativeBridge::getProxyPort(), 1);  // the port first fills the same cache
    setenv("http_proxy", "second:2", 1);
    EXPECT_EQ(NativeBridge::getProxyHost(), "first");
    NativeBridge::setAudioSessionPlayback();
    EXPECT_EQ(NativeBridge::getProxyHost(), "second");
    EXPECT_EQ(NativeBridge::getProxyPort(), 2);
}

TEST_F(Bridge, AudioSessionOnceReviewRecordedTabletSetting) {
    NativeBridge::initAudioSession();
    NativeBridge::initAudioSession();
    EXPECT_EQ(log.size(), 1u);

    NativeBridge::requestStoreReview();
    NativeBridge::requestStoreReview();
    EXPECT_EQ(NativeBridge::storeReviewRequests(), 2);
    EXPECT_EQ(log.size(), 3u);

    setenv("KQ_TABLET", "1", 1);
    EXPECT_TRUE(NativeBridge::isTablet());
    NativeBridge::setTablet(false);
    EXPECT_FALSE(NativeBridge::isTablet());
    unsetenv("KQ_TABLET");
}

TEST_F(Bridge, DeviceStrings) {
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    EXPECT_EQ(NativeBridge::getOSName(), u.sysname);
    EXPECT_EQ(NativeBridge::getOSVersion(), u.release);
    EXPECT_EQ(NativeBridge::getDeviceModel(), NativeBridge::getDeviceMachine());
    EXPECT_FALSE(NativeBridge::getDeviceMachine().empty());
    EXPECT_FALSE(NativeBridge::getDeviceManufacturer().empty());
}

}  // namespace
