// One named, inclusive frame range of a sprite or clip; `end` −1 marks a range of one labelled frame.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <map>
#include <string>

namespace qorkit::display {

class QORAnimationData : public RefCounted {
public:
    QORAnimationData() = default;
    QORAnimationData(std::string name_, int start_, int end_) : name(std::move(name_)), start(start_), end(end_) {}

    std::string name;
    int start = 0;
    int end = -1;
};

using QORAnimationMap = std::map<std::string, Ref<QORAnimationData>>;

}  // namespace qorkit::display
