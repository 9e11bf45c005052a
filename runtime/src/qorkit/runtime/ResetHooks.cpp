#include "qorkit/runtime/ResetHooks.h"

#include <vector>

namespace qorkit {

namespace {
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

bool ResetHooks::add(std::function<void()> hook) {
    hooks().push_back(std::move(hook));
    return true;
}

void ResetHooks::resetAll() {
    // A hook may add another (first use of a class inside a reset); index, do not iterate.
    for (std::size_t i = 0; i < hooks().size(); ++i) {
        auto hook = hooks()[i];
        hook();
    }
}

}  // namespace qorkit
