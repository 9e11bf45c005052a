// One laid-out line of text: its tag-free string, its box in display units relative to the text's
// origin, and the markup tags that stood in it.
#pragma once

#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace qorkit::text {

class QORTextLineMetrics : public RefCounted {
public:
    struct Tag {
        int index = 0;  // code-point position in the tag-free string where the tag stood
        std::string tag;
        bool close = false;
    };

    std::string toString() const;

    std::string string;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::optional<std::vector<Tag>> tags;
};

}  // namespace qorkit::text
