// The older app's settings record (settings.data), read once when its settings are carried into
// settings.json. Every field has its start value when the file lacks it.
#pragma once

#include "kqcore/data/BaseData.h"

#include <optional>
#include <string>

namespace kqapp {

class SettingsData : public kqcore::data::BaseData {
public:
    // Reads the record when given; an app id it lacks is made new.
    void init(const qorkit::Dynamic& data = qorkit::Dynamic::undefined()) override;
    void unarchive(const qorkit::Dynamic& data) override;
    qorkit::Dynamic archive() const;

    bool schoolMode = false;
    int userId = -1;
    std::optional<std::string> appId;
    bool musicEnabled = true;
    double musicVolume = 1.0;
    bool useCustomKeyboard = false;
    bool useThreadedHTTP = false;
    std::optional<std::string> serverEnv;
    std::optional<std::string> lastReviewRequestBuildDate;
    int sessionCount = 0;
    qorkit::Dynamic events = qorkit::Dynamic::object();
};

}  // namespace kqapp
