// A practice screen on the game's widget kit: the child picks a monster (one of the players, or no
// monster) and a kind of practice, and the choice is reported through onSelect. The front end's
// own practice flow uses its screens instead; this one is made through the class registry.
#pragma once

#include "kqcore/ui/FrontEndScreen.h"

#include <functional>
#include <vector>

namespace kqcore::session {
class PlayerData;
}

namespace kqapp {

class PlayerButton;

class Practice : public kqcore::ui::FrontEndScreen {
public:
    using Player = qorkit::Ref<kqcore::session::PlayerData>;

    static constexpr double PANEL_WIDTH = 700.0;
    static constexpr int OPTION_ADVENTURE = 1;
    static constexpr int OPTION_SINGLE_GAME = 0;

    std::function<void(const Player& player, int option)> onSelect;
    std::vector<qorkit::Ref<PlayerButton>> _playerButtons;
    Player _selectedPlayer;
    // A null element stands for "No monster".
    std::vector<Player> _players;

    using kqcore::ui::FrontEndScreen::init;
    virtual void init(const std::vector<Player>& players, bool includeNoMonster, double width, double height);

    void playerButtonActivated(qorkit::ui::QORUIEvent* event);
    void setSelectedPlayerButton(PlayerButton* button);
    void optionSelected(qorkit::ui::QORUIEvent* event);
};

}  // namespace kqapp
