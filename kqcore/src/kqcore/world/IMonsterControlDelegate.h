// What missions and edition objects reach of their world through one member: the monster controller.
#pragma once

namespace kqcore::world {

class MonsterController;

class IMonsterControlDelegate {
public:
    virtual ~IMonsterControlDelegate() = default;
    virtual MonsterController* get_monsterController() const = 0;
};

}  // namespace kqcore::world
