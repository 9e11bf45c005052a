// Random picks and shuffles over arrays, drawing from the runtime's random source (or, for
// srandomise, from the seeded hash).
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "qorkit/QORMath.h"
#include "qorkit/runtime/IntMath.h"
#include "qorkit/runtime/Random.h"

namespace qorkit::helpers {

class QORArrayUtils {
public:
    // Without avoid: any element (the type's empty value for an empty array). With avoid: never the
    // first element equal to it when there are others; an empty array throws "Mod by 0 Error.".
    template <class T>
    static T random(const std::vector<T>& array, const std::optional<T>& avoid = std::nullopt) {
        int n = static_cast<int>(array.size());
        int index;
        if (!avoid) {
            index = static_cast<int>(std::floor(Random::current().next() * n));
        } else {
            int i = -1;
            for (int k = 0; k < n; ++k)
                if (array[static_cast<std::size_t>(k)] == *avoid) {
                    i = k;
                    break;
                }
            index = imod(i + 1 + static_cast<int>(std::floor(Random::current().next() * (n - 1))), n);
        }
        return index >= 0 && index < n ? array[static_cast<std::size_t>(index)] : T{};
    }

    // Every element leaves its place (a cyclic permutation).
    template <class T>
    static std::vector<T>& shuffle(std::vector<T>& array) {
        for (std::size_t i = array.size(); i-- > 1;) {
            auto j = static_cast<std::size_t>(std::floor(Random::current().next() * static_cast<double>(i)));
            std::swap(array[i], array[j]);
        }
        return array;
    }

    // Swaps each position with a random position.
    template <class T>
    static std::vector<T>& randomise(std::vector<T>& array) {
        double n = static_cast<double>(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            auto j = static_cast<std::size_t>(std::floor(Random::current().next() * n));
            std::swap(array[i], array[j]);
        }
        return array;
    }

    // randomise with the seeded hash; a hash of exactly 1.0 picks the last position.
    template <class T>
    static std::vector<T>& srandomise(int32_t seed, std::vector<T>& array) {
        std::size_t n = array.size();
        for (std::size_t i = 0; i < n; ++i) {
            int32_t t = iadd(seed, imul(static_cast<int32_t>(i) + 2, QORMath::SEED_STEP));
            auto j = static_cast<std::size_t>(std::floor(QORMath::srand(t) * static_cast<double>(n)));
            if (j >= n) j = n - 1;
            std::swap(array[i], array[j]);
        }
        return array;
    }
};

}  // namespace qorkit::helpers
