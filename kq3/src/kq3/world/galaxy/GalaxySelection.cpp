/*
 * Turns each planet record into a tappable planet in a scrolling grid, then speaks the prompt; a
 * tap travels from the button's event through planetActivated to the onPlanetSelected callback.
 */
#include "kq3/world/galaxy/GalaxySelection.h"

#include "kq3/world/galaxy/Planet.h"
#include "kqcore/ui/ObjectGridScroller.h"
#include "kqcore/ui/UIUtils.h"
#include "qorkit/QORScript.h"
#include "qorkit/ui/QORUIEvent.h"

namespace kq3::world::galaxy {

using qorkit::Ref;

GalaxySelection::GalaxySelection() = default;
GalaxySelection::~GalaxySelection() = default;

void GalaxySelection::init(const std::vector<Ref<PlanetData>>& planets, int width, int height) {
    QORObject::init(Ref<qorkit::RefCounted>());
    std::vector<Ref<qorkit::QORObject>> buttons;
    for (const Ref<PlanetData>& record : planets) {
        auto planet = qorkit::make<Planet>(record);
        // Both flags are set for each record, since no save or progress is consulted here.
        planet->set_discovered(true);
        planet->set_completed(true);
        kqcore::ui::UIUtils::buttonify(*planet, [this](qorkit::ui::QORUIEvent* event) { planetActivated(event); });
        buttons.push_back(planet);
    }
    auto scroller = kqcore::ui::UIUtils::createScrollerForObjects(buttons, width, height, CELL_WIDTH, CELL_HEIGHT, false);
    add(scroller.get());
    playIntro();
}

void GalaxySelection::playIntro() {
    auto script = qorkit::make<qorkit::QORScript>();
    script->wait(1).playSound(std::string(NARR_TAP_ANY_YOU_WANT_TO_VISIT)).wait();
    run(script);
}

void GalaxySelection::planetActivated(qorkit::ui::QORUIEvent* event) {
    // The callback is read when the tap comes, so it may be set after init; until then taps do
    // nothing.
    if (!onPlanetSelected || !event) return;
    // An event whose target is not a Planet gives null and is ignored.
    if (auto* planet = dynamic_cast<Planet*>(event->target)) onPlanetSelected(planet->data);
}

}  // namespace kq3::world::galaxy
