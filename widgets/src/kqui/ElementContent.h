// The content record the panel's makers take: a dynamic object with an optional `text`, `image`
// (a bitmap), `link` (a function of the activation event) and `link_index`.
#pragma once

#include "qorkit/runtime/Dynamic.h"

#include <string>

namespace kqui {

class ElementContent {
public:
    static qorkit::Dynamic fromString(const std::string& text);
    static qorkit::Dynamic fromImage(const qorkit::Ref<qorkit::RefCounted>& image);
};

}  // namespace kqui
