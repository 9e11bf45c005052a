// The world in which the child's monster walks among world objects: it owns the monster (made from
// the save's appearance), the monster controller and a camera controller that follows the monster.
// Every frame it finds the activatable object under the pointer, reports the monster entering and
// leaving objects' detection radii, runs optional collision tests and hands the input on to the
// monster controller.
#pragma once

#include "kqcore/world/GameWorldBase.h"
#include "kqcore/world/ICameraControlDelegate.h"
#include "kqcore/world/IMonsterControlDelegate.h"
#include "kqcore/world/INotificationControlDelegate.h"
#include "kqcore/world/MonsterController.h"

#include <memory>
#include <optional>
#include <string>

namespace qorkit::physics {
class QORCollisionDetection;
}
namespace qorkit::ui {
class QORUIEvent;
}

namespace kqcore::world {

class CameraController;
class WorldObject;
class WorldObjectData;

class ExploringWorld : public GameWorldBase,
                       public INotificationControlDelegate,
                       public IMonsterControlDelegate,
                       public ICameraControlDelegate {
public:
    static constexpr const char* kClassName = "kqcore.world.ExploringWorld";
    std::optional<std::string> areaId;
    qorkit::Ref<qorkit::geom::QORVector2D> worldInputPosition;
    qorkit::Ref<CameraController> cameraController;
    qorkit::Ref<MonsterController> monsterController;
    std::unique_ptr<qorkit::physics::QORCollisionDetection> _collision;
    qorkit::Ref<qorkit::QORGroup> _worldObjects;
    qorkit::Ref<qorkit::geom::QORVector2D> _tmpVector2D;

    ExploringWorld();
    ~ExploringWorld() override;
    void init(const qorkit::Ref<session::Save>& save) override;

    monster::Monster* get_monster() const;
    UIController* get_ui() const override { return ui.get(); }
    MonsterController* get_monsterController() const override { return monsterController.get(); }
    CameraController* get_cameraController() const override { return cameraController.get(); }

    void added() override;
    void update(double dt) override;
    void ready() override;
    void add(qorkit::QOREntity* entity) override;
    void remove(qorkit::QOREntity* entity) override;
    void tubeCollect(monster::Monster* monster, Callback onComplete = nullptr) override;
    void suspended() override;
    void resumed() override;
    virtual void addWorldObject(WorldObject* object);
    // How often a world object came or went: what is gathered from them holds while this stays.
    unsigned long worldObjectsChanges() const { return _worldObjectsChanges; }
    virtual void checkCollisions(qorkit::physics::QORCollisionDetection* collision);
    virtual void activatedObject(monster::Monster* monster, WorldObject* object);
    // Whether something thrown along the ground from `from` comes down at `to` on open floor: no wall
    // between the two and none within `clearance` of `to`. Without walls the whole world is floor.
    virtual bool isClearThrow(const qorkit::geom::QORVector2D&, const qorkit::geom::QORVector2D&, double) const {
        return true;
    }
    // The HUD's customise button: the game core's inventory world over this one.
    void customiseButtonActivated(qorkit::ui::QORUIEvent* event);

    WorldObject* spawnObject(const qorkit::Ref<WorldObjectData>& data, double x, double y);
    void enteredRadiusOfObject(monster::Monster* monster, WorldObject* object);
    void leftRadiusOfObject(monster::Monster* monster, WorldObject* object);

private:
    unsigned long _worldObjectsChanges = 0;
    MonsterController::OnActivate _onActivate;  // made once: the frame loop allocates nothing
};

}  // namespace kqcore::world
