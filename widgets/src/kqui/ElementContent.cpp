// Making content records.
#include "kqui/ElementContent.h"

namespace kqui {

// Wraps one value in a dynamic object under the key its kind uses, leaving the other keys absent.
qorkit::Dynamic ElementContent::fromString(const std::string& text) { return qorkit::Dynamic::object({{"text", text}}); }

qorkit::Dynamic ElementContent::fromImage(const qorkit::Ref<qorkit::RefCounted>& image) {
    return qorkit::Dynamic::object({{"image", image}});
}

}  // namespace kqui
