#include "kq3/world/missions/BaseMatchGameProperties.h"

#include "kqcore/phonics/BaseLearningData.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Random.h"

namespace kq3::world::missions {

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<BaseMatchGameProperties>(
                          BaseMatchGameProperties::kClassName, kqcore::world::missions::SimpleMissionProperties::kClassName)
                          .factory());

BaseMatchGameProperties::BaseMatchGameProperties() = default;
BaseMatchGameProperties::~BaseMatchGameProperties() = default;

void BaseMatchGameProperties::makeAndMixUpArray(const Items& a, const Items& b) {
    Items restA = a, restB = b;
    qorkit::Random& random = qorkit::Random::current();
    while (!restA.empty() || !restB.empty()) {
        // Heads takes from a, tails from b; an empty side leaves the other (drawing again until the
        // coin fell for it would only use up numbers).
        const bool fromA = restB.empty() || (static_cast<int>(2 * random.next()) == 1 && !restA.empty());
        Items& from = fromA ? restA : restB;
        // The last element is taken only when it is the only one left.
        const auto index = static_cast<std::ptrdiff_t>(random.next() * static_cast<double>(from.size() - 1));
        combinedData.push_back(from[static_cast<std::size_t>(index)]);
        from.erase(from.begin() + index);
    }
}

}  // namespace kq3::world::missions
