// Named state values a crash report would include, with the report's output directory, file-name
// prefix and a callback that fills in state at crash time. It keeps them only; it writes nothing.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Func.h"
#include "qorkit/runtime/Ref.h"

namespace qorkit::debug {

class QORCrashLog : public RefCounted {
public:
    std::map<std::string, Dynamic> _state;
    std::optional<std::string> outputDirectory;
    std::optional<std::string> filePrefix;
    Func<void()> onCrashCollectState;

    void setStateInfo(const std::string& key, Dynamic value) { _state[key] = std::move(value); }
    void deleteStateInfo(const std::string& key) { _state.erase(key); }
    void clearStateInfo() { _state = {}; }
};

}  // namespace qorkit::debug
