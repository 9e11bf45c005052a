/*
 * Converts weather values to their printed names and back through one table.
 */
#include "kq3/world/Weather.h"

#include "qorkit/runtime/Error.h"

#include <array>

namespace kq3::world {

namespace {

// Indexed by the enum's value, so both must keep the same order: index 3 is Kittens in each.
constexpr std::array<const char*, 5> NAMES{"Bubbles", "Snow", "Rain", "Kittens", "Clear"};

}  // namespace

std::string WeatherEnum::toString(Weather weather) {
    return std::string("Weather.") + NAMES[static_cast<std::size_t>(weather)];
}

Weather WeatherEnum::create(const std::string& constructor) {
    // Matching is exact, so "snow" throws.
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (constructor == NAMES[i]) return static_cast<Weather>(i);
    throw qorkit::Error("No constructor Weather." + constructor);
}

}  // namespace kq3::world
