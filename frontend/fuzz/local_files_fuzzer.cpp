// settings.json, user.json and local_user.json from outside bytes: the same file read as the
// settings (and the service configuration they give) and as a user record.
#include "kqcore/net/WebUtils.h"
#include "vuz/VuzUtils.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kqcore::net::WebUtils;
    using vuz::VuzUtils;
    static const std::string path = "/tmp/kq_fuzz_local_" + std::to_string(getpid()) + ".json";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    qorkit::Dynamic settings = VuzUtils::loadSettings(path);
    if (settings.isObject()) {
        VuzUtils::initSettingsFieldsIfNeeded(settings);
        (void)VuzUtils::getApiCfgForSettings(settings, std::string("kq123"), std::nullopt);
        (void)VuzUtils::getAnalyticsIsStagingForSettings(settings);
    }
    qorkit::Dynamic user = VuzUtils::loadUser(path);
    VuzUtils::setServicesUser(user, nullptr, nullptr);
    (void)WebUtils::userOrAnyPlayerIsLoggedInOrAnon(user);
    (void)WebUtils::getMostRecentlyPlayedSave(WebUtils::getPlayerWithIndex(user, 0).get("saves"));
    return 0;
}
