/*
 * Runs a mission whose whole content is a knowledge tree. init() makes the tree, setProperties()
 * hands it the GPCs from the record, added() places it in the world, and activate() starts its
 * introduction with a callback that completes the mission. init() has to come first, because the
 * other steps use _tree without a null check.
 */
#include "kq3/world/missions/GPCIntroduction.h"

#include "kq3/world/missions/GPCIntroProperties.h"
#include "kq3/world/objects/KnowledgeTree.h"
#include "kqcore/monster/Monster.h"
#include "kqcore/world/missions/IMissionDelegate.h"
#include "kqcore/world/ICameraControlDelegate.h"
#include "kqcore/world/INotificationControlDelegate.h"
#include "kqcore/world/UIController.h"
#include "qorkit/QORWorld.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::missions {

using kqcore::world::missions::Mission;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<GPCIntroduction>(GPCIntroduction::kClassName, Mission::kClassName)
                          .factory()
                          .propertyClass(GPCIntroProperties::kClassName));

GPCIntroduction::GPCIntroduction() = default;
GPCIntroduction::~GPCIntroduction() = default;

void GPCIntroduction::init(const Ref<qorkit::RefCounted>& graphic) {
    Mission::init(graphic);
    type = TYPE_NAME;
    _tree = qorkit::make<objects::KnowledgeTree>();
}

void GPCIntroduction::added() {
    Mission::added();
    givesTreasure = false;
    if (!world) return;
    world->add(_tree.get());
    // The tree joins the world itself, so its place is worked out from the mission's: a mission at
    // (400, 300) puts it at (250, 400).
    _tree->setPosition(get_position().x - 150, get_position().y + 100);
}

void GPCIntroduction::setProperties(const qorkit::Dynamic& properties) {
    Mission::setProperties(properties);
    // Properties that hold no reference give a null record, and the tree is then not initialised
    // from it.
    if (auto record = properties.isRef() ? properties.asRef<GPCIntroProperties>() : Ref<GPCIntroProperties>())
        _tree->init(record->knownGPC, record->newGPCs, record->longIntroduction);
}

void GPCIntroduction::activate(kqcore::monster::Monster* monster) {
    Mission::activate(monster);
    if (auto* hud = dynamic_cast<kqcore::world::INotificationControlDelegate*>(_delegate)) {
        hud->get_ui()->hideNotification();
        hud->get_ui()->setNotification(_properties ? _properties->text : std::nullopt);
    }
    auto* cameras = dynamic_cast<kqcore::world::ICameraControlDelegate*>(_delegate);
    // The callback holds a counted reference, so the mission stays alive for as long as the tree
    // keeps the callback. Without a camera delegate the tree is given a null controller.
    _tree->introduceGPCs(cameras ? cameras->get_cameraController() : nullptr,
                         [self = Ref<GPCIntroduction>(this)] { self->completed(); });
}

void GPCIntroduction::monsterArrivedAtStartPosition(kqcore::monster::Monster* monster) {
    Mission::monsterArrivedAtStartPosition(monster);
    if (monster) monster->set_facing(4);
}

}  // namespace kq3::world::missions
