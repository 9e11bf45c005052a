// URL access as an interface of its own; the display-list adapter offers the same operations as
// plain methods instead.
#pragma once

#include <functional>
#include <string>

#include "nme/utils/ByteArray.h"

namespace qorkit::sys {

class HTTP {
public:
    using TextComplete = std::function<void(const std::string&)>;
    using BytesComplete = std::function<void(const Ref<nme::utils::ByteArray>&)>;
    using Error = std::function<void(int, const std::string&)>;
    using Progress = std::function<void(double, double)>;

    virtual ~HTTP() = default;
    virtual void fetchURL(const std::string& url, bool flag, TextComplete onComplete, Error onError,
                          Progress onProgress) = 0;
    virtual void fetchURLBytes(const std::string& url, bool flag, BytesComplete onComplete, Error onError,
                               Progress onProgress) = 0;
    virtual void openURL(const std::string& url) = 0;
};

}  // namespace qorkit::sys
