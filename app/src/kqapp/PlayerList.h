// Up to eight monster player buttons in one or two centred rows inside a fixed area, plus an
// optional "new player" button; idle monsters play short animations, chosen buttons can wobble,
// and a press reports the player (or the wish for a new one).
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::ui {
class QORUIEvent;
}
namespace kqcore::monster {
class MonsterVisual;
}
namespace kqcore::session {
class PlayerData;
}

namespace kqapp {

class PlayerButton;

class PlayerList : public qorkit::QORObject {
public:
    using Player = qorkit::Ref<kqcore::session::PlayerData>;

    static constexpr double BUTTON_SPACING = 40;
    static constexpr double MAX_BUTTON_SIZE_AS_PROPORTION_OF_SIZE = 0.7;

    std::vector<std::string> MONSTER_ANIMS{"attention", "skip"};
    std::function<void(const Player&)> onSelect;
    std::function<void()> onCreateNew;
    int playerCount = 0;
    int maxPlayers = 8;
    bool attractAttention = false;
    std::optional<std::vector<int>> _attentionIndexes;
    qorkit::geom::QORRect contentBounds;
    double _width = 0;
    double _height = 0;
    std::vector<Player> _players;
    std::vector<qorkit::Ref<kqcore::monster::MonsterVisual>> _monsters;
    double _secondsSinceMonsterAnimation = 9999;
    std::vector<qorkit::Ref<PlayerButton>> _playerOptions;
    qorkit::Ref<PlayerButton> _newPlayerButton;
    qorkit::geom::QORRect _tempRect;

    using qorkit::QORObject::init;
    virtual void init(double width, double height);

    void setPlayers(const std::optional<std::vector<Player>>& players, const std::optional<std::string>& newPlayerLabel);
    bool tryAddNewPlayerButton();
    void layout(std::optional<bool> animated = std::nullopt);
    void deletePlayer(const Player& player, std::optional<bool> animated = std::nullopt);
    void setAttractAttentionIndexes(const std::optional<std::vector<int>>& indexes);
    bool set_attractAttention(bool on);
    void showPlayerOptions(bool show);
    void buttonActivated(qorkit::ui::QORUIEvent* event);
    void update(double dt) override;

private:
    void _connect(PlayerButton& button);
};

}  // namespace kqapp
