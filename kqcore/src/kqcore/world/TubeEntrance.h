// Where the monster enters a tube to a minigame: carries the destination (a minigame instance),
// shows its game's icon above itself, can pulse or jump to draw attention and be made accessible or
// not. Activated, it walks the monster to itself, has the world collect it by tube and then hands
// the destination to `onEnterGame`. With a destination it is activatable: a tap on its hole or its
// icon sends the monster there. One not offered (the first lesson's other tubes, until the king shows
// them) neither takes the monster in nor a tap, and shows no icon.
#pragma once

#include "kqcore/world/WorldObject.h"
#include "qorkit/runtime/Func.h"

namespace qorkit::geom {
class QORVector2D;
}  // namespace qorkit::geom

namespace kqcore::minigame {
class GameInstanceProperties;
}  // namespace kqcore::minigame

namespace kqcore::world {

class ExploringWorld;

class TubeEntrance : public WorldObject {
public:
    static constexpr const char* kClassName = "kqcore.world.TubeEntrance";
    static constexpr const char* TYPE_ID = "obj_tube_entrance";

    qorkit::Func<void(const qorkit::Ref<minigame::GameInstanceProperties>&)> onEnterGame;
    bool pulsing = false;
    ExploringWorld* _exploringWorld = nullptr;  // the world it was added to
    qorkit::Ref<minigame::GameInstanceProperties> destination;
    qorkit::Ref<qorkit::QORObject> icon;

    TubeEntrance();
    ~TubeEntrance() override;
    using WorldObject::init;
    void init(const qorkit::Ref<qorkit::RefCounted>& graphic) override;

    // The type made in code that the content start-up adds to the data library.
    static qorkit::Ref<WorldObjectData> objectData();

    void added() override;
    void removed() override;
    void update(double dt) override;
    void setProperties(const qorkit::Dynamic& properties) override;
    void activate(monster::Monster* monster) override;
    bool hitTest(const qorkit::geom::QORVector2D& point, bool pixelTest = false) override;
    minigame::GameInstanceProperties* set_destination(const qorkit::Ref<minigame::GameInstanceProperties>& record);
    void monsterArrived(monster::Monster* monster);
    void enterGame();
    void getAttention(bool playSound = false);
    void setAccessible(bool accessible = true);
    void setOffered(bool offered);
};

}  // namespace kqcore::world
