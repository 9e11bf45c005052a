// A planet's environment object takes its weather from its own level data: only "bubbles" and
// "clear" are understood; anything else is logged and leaves the weather clear.
#include "PlanetFixture.h"
#include "kq3/world/EnvironmentManager.h"
#include "kq3/world/Weather.h"
#include "kqcore/Chapter.h"
#include "kqcore/Log.h"
#include "kqtest/ErrorText.h"
#include "qorkit/QORGroup.h"

#include <vector>

using kq3::world::EnvironmentManager;
using kq3::world::Weather;
using kq3::world::WeatherEnum;
using qorkit::Dynamic;
using qorkit::Ref;

namespace {

// Builds environment objects straight from JSON, and lands one real map, to compare the weather
// each object ends up with and the lines logged on the way. A log sink set for the length of each
// test gathers those lines in a vector shared by the fixture's methods.
struct Environment : kq3_test::PlanetFixture {
    void SetUp() override {
        PlanetFixture::SetUp();
        kqcore::Log::setSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it is removed before anything is torn down.
        kqcore::Log::setSink(nullptr);
        PlanetFixture::TearDown();
    }
    Ref<EnvironmentManager> environment(const std::string& data) {
        Ref<kqcore::world::WorldObjectData> type = qorkit::make<kqcore::world::WorldObjectData>(Dynamic::parseJson(data));
        // The data is linked to the loaded content before the factory creates the object from it,
        // and the "class" entry names what to create.
        type->link(kqcore::Content::data());
        return qorkit::cast<EnvironmentManager>(kqcore::world::WorldObject::create_kqcore_world_WorldObject(type));
    }
    std::vector<std::string> log;
};

TEST_F(Environment, ReadsItsWeatherFromItsDataAndLogsWhatItCannotUse) {
    struct Case { const char* properties; Weather weather; bool logged; };
    // A missing or null weather is silently clear, while a value that is present but not
    // understood, even a number, is also clear but logs one line.
    for (const Case& c : {Case{R"({"weather": "bubbles"})", Weather::Bubbles, false},
                          Case{R"({"weather": "clear"})", Weather::Clear, false},
                          Case{R"({})", Weather::Clear, false},
                          Case{R"({"weather": null})", Weather::Clear, false},
                          Case{R"({"weather": "Bubbles"})", Weather::Clear, true},  // the names are exact
                          Case{R"({"weather": "snow"})", Weather::Clear, true},
                          Case{R"({"weather": 3})", Weather::Clear, true}}) {
        // Without this, lines would add up over the cases: "snow" would find two, its own and the
        // one from "Bubbles".
        log.clear();
        Ref<EnvironmentManager> e =
            environment(std::string(R"({"class": "kq3.world.EnvironmentManager", "properties": )") + c.properties + "}");
        ASSERT_TRUE(e) << c.properties;
        EXPECT_EQ(e->weather, c.weather) << c.properties;
        // Even with bubbles as its weather, a newly created object holds no particles yet.
        EXPECT_EQ(e->particles->size(), 0u);
        // This stops the test on a wrong count, since log[0] is read next and must exist.
        ASSERT_EQ(log.size(), c.logged ? 1u : 0u) << c.properties;
        if (c.logged) {
            EXPECT_NE(log[0].find("EnvironmentManager.cpp:"), std::string::npos) << log[0];
            EXPECT_NE(log[0].find("No valid weather detected in json. try kq3.world.Weather"), std::string::npos) << log[0];
        }
    }
}

TEST_F(Environment, WeatherKindsAreNamedAsTheirConstructors) {
    EXPECT_EQ(WeatherEnum::toString(Weather::Kittens), "Weather.Kittens");
    EXPECT_EQ(static_cast<int>(Weather::Clear), 4);
    // Creating takes the bare name, while toString puts "Weather." before it, so the text of one
    // cannot be passed to the other.
    EXPECT_EQ(WeatherEnum::create("Snow"), Weather::Snow);
    EXPECT_EQ(kqtest::errorOf([] { WeatherEnum::create("Fog"); }), "No constructor Weather.Fog");
}

TEST_F(Environment, ThePlanetMapsNameTheirWeather) {
    land("kq3/data/planets/ue-map.json", "ue-map");
    std::vector<Weather> found;
    for (const auto& o : *planet->objects)
        if (auto* e = dynamic_cast<EnvironmentManager*>(o.get())) found.push_back(e->weather);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], Weather::Bubbles);
    // The empty check comes first because back() may not be called on an empty vector.
    EXPECT_TRUE(log.empty() || log.back().find("No valid weather") == std::string::npos);
}

}  // namespace
