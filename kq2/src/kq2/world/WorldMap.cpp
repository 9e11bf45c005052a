/*
 * Lays out and scripts the whole scene in init. placeForGoal turns the save's goal id into a table
 * row and a direction, the row positions picture, gates and monster, and a single script moves
 * them and ends by calling completed(). Gates and monster are children of the picture, so they
 * share its coordinates and travel with it when it scrolls.
 */
#include "kq2/world/WorldMap.h"

#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/Save.h"
#include "qorkit/QORCamera.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/runtime/Regex.h"

namespace kq2::world {

using qorkit::QORObject;
using qorkit::QORScript;
using qorkit::Ref;
using qorkit::assets::QORAssets;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<WorldMap>(WorldMap::kClassName, "kqcore.world.GameWorldBase")
                          .argsFactory([](const std::vector<qorkit::Dynamic>& a) {
                              auto save = a.empty() ? Ref<kqcore::session::Save>() : a[0].asRef<kqcore::session::Save>();
                              return Ref<qorkit::RefCounted>(qorkit::make<WorldMap>(save));
                          }));

// The first row doubles as the fallback for a missing or unknown goal, so it must stay first.
const std::array<WorldMap::Place, 13> WorldMap::PLACES{{
    {{"j0", "v1"}, "hills", -10, 1670, 0, 0, false},
    {{"j1", nullptr}, "hills", -10, 1564, 0, 50, false},
    {{"v2", nullptr}, "shroom", -70, 1402, 150, 30, false},
    {{"j2", nullptr}, "shroom", -70, 1302, 260, 30, false},
    {{"v3", nullptr}, "crystal", -6, 1166, 400, 30, false},
    {{"j3", nullptr}, "crystal", -6, 1066, 500, 30, false},
    {{"v4", nullptr}, "cloud", -22, 917, 650, 30, false},
    {{"j4", nullptr}, "cloud", -22, 817, 750, 30, false},
    {{"v5", nullptr}, "snow", 43, 670, 900, 30, false},
    {{"j5", nullptr}, "snow", 43, 570, 990, 35, false},
    {{"v6", nullptr}, "creepy", -90, 450, 0, 0, true},
    {{"j6", nullptr}, "creepy", -90, 350, 0, 0, true},
    {{"v7", nullptr}, "lava", 23, 200, 0, 0, true},
}};

// A goal id containing "eg_v3" gives the key "v3", which is row 4 with arrival true. "eg_j0" and
// "eg_v1" both lead to row 0 and differ only in arrival. All digits are taken, so "eg_v12" looks
// up "v12" and not "v1".
WorldMap::Choice WorldMap::placeForGoal(const std::optional<std::string>& goalId) {
    if (!goalId) return {};
    qorkit::Regex pattern("eg_([vj][0-9]+)");
    if (!pattern.match(*goalId)) return {};
    const std::string key = pattern.matched(1).value_or("");
    // Rows with a single key hold nullptr in the second slot, which has to be tested before it is
    // compared with a string.
    for (std::size_t row = 0; row < PLACES.size(); ++row)
        for (const char* k : PLACES[row].keys)
            if (k && key == k) return {row, key.find('v') != std::string::npos};
    return {};
}

WorldMap::WorldMap() = default;
WorldMap::~WorldMap() = default;

void WorldMap::init(const Ref<kqcore::session::Save>& save) {
    GameWorldBase::init(Ref<kqcore::session::Save>());
    set_backgroundColor(static_cast<int>(0xff000000));
    setViewportToFitScreen(600);

    picture = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(PICTURE)));
    if (picture->visual) picture->visual->set_anchor(5);
    picture->set_zIndex(9999);
    picture->set_scrollRatio(0);
    add(picture.get());

    const Choice choice = placeForGoal(save ? save->currentGoal : std::nullopt);
    const Place& place = PLACES[choice.row];

    gates = qorkit::make<QORObject>(QORAssets::getGraphic(std::string(GATES_PREFIX) + place.theme));
    picture->addObject(gates.get());
    gates->setPosition(place.x, place.y);
    gates->set_scrollRatio(0);
    gates->setScale(0.25);

    Ref<qorkit::RefCounted> figure;
    // Without a saved monster the figure object is still created, only with no graphic, so the
    // script below needs no special case.
    if (save && save->monster) figure = qorkit::make<kqcore::monster::MonsterVisual>(save->monster, 0);
    monsterFigure = qorkit::make<QORObject>(figure);
    if (monsterFigure->visual) monsterFigure->visual->play("walking");
    monsterFigure->setScale(0.3);
    monsterFigure->set_scrollRatio(0);
    picture->addObject(monsterFigure.get());

    const double pictureHeight = picture->visual ? picture->visual->get_height() : 0;
    // With a viewport height of 600, a picture height of 1800 and a top of 400, y is -800; gates
    // at 1166 in the picture then appear at 366 on the screen.
    const double y = place.pinnedToTop ? 0 : camera->viewportHeight - pictureHeight + place.top;
    picture->setPosition(camera->viewportWidth / 2, y);
    monsterFigure->setPosition(place.x, place.y + 20);

    Ref<QORScript> script = qorkit::make<QORScript>();
    if (!choice.arrival) {
        QORObject* shownGates = gates.get();
        script->wait(1)
            .exec([shownGates] {
                if (shownGates->visual) shownGates->visual->play("open");
            })
            .targetObject(picture)
            .animate(2.5)
            .moveBy(0, place.scroll)
            .targetObject(monsterFigure)
            .moveBy(0, -30)
            .wait();
    } else {
        // An arriving monster starts 50 below the gates and stops 20 below, in front of them. A
        // departing one starts at 20 below and ends 10 above, having passed through.
        monsterFigure->move(0, 30);
        script->targetObject(monsterFigure).animate(2.5).moveBy(0, -30).wait();
    }
    script->wait(1).exec([this] { completed(); });
    run(script);
}

}  // namespace kq2::world
