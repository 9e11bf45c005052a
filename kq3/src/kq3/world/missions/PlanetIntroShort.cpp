/*
 * On activation, builds one script through IntroNotification, handing it the mission itself and
 * the optional text of the properties, and runs it; an advanced player gets no script and goes
 * straight to completed().
 */
#include "kq3/world/missions/PlanetIntroShort.h"

#include "kq3/world/missions/IntroNotification.h"
#include "kq3/world/missions/IntroProperties.h"
#include "kqcore/Audio.h"
#include "qorkit/QORScript.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

using kqcore::world::missions::Mission;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<PlanetIntroShort>(PlanetIntroShort::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass(IntroProperties::kClassName));

PlanetIntroShort::PlanetIntroShort() = default;
PlanetIntroShort::~PlanetIntroShort() = default;

void PlanetIntroShort::added() {
    Mission::added();
    // Set after the base call, so that false stands whatever the base does with the flag.
    givesTreasure = false;
}

void PlanetIntroShort::setProperties(const qorkit::Dynamic& properties) {
    // A value that is not a reference clears the properties, and activate() then passes no text.
    _introProperties = properties.isRef() ? properties.asRef<IntroProperties>() : nullptr;
}

void PlanetIntroShort::activate(kqcore::monster::Monster* monster) {
    Mission::activate(monster);
    if (get_isAdvancedPlayer()) {
        completed();
        return;
    }
    qorkit::Ref<qorkit::QORScript> s = qorkit::make<qorkit::QORScript>();
    IntroNotification::append(*s, this, _introProperties ? _introProperties->text : std::nullopt);
    run(s);
}

void PlanetIntroShort::completed() {
    // Sounds on both ways to completion, the advanced player's included.
    kqcore::Audio::good();
    Mission::completed();
}

}  // namespace kq3::world::missions
