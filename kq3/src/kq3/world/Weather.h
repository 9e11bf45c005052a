// The weather kinds a planet's environment can name. Only "bubbles" and "clear" can be chosen from
// level data; the others exist as values only.
#pragma once

#include <string>

namespace kq3::world {

enum class Weather { Bubbles = 0, Snow = 1, Rain = 2, Kittens = 3, Clear = 4 };

class WeatherEnum {
public:
    static constexpr const char* kEnumName = "kq3.world.Weather";

    // "Weather." and the constructor name.
    static std::string toString(Weather weather);
    // From a constructor name ("Snow"); any other name is an error.
    static Weather create(const std::string& constructor);
};

}  // namespace kq3::world
