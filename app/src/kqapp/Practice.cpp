/*
 * Fills one screen with two panels, one for the choice of monster and one for the kind of
 * practice. _players and _playerButtons share their indexes, and a button's index field leads from
 * a press back to its player. setSelectedPlayerButton keeps _selectedPlayer and the highlight in
 * step, and optionSelected passes that player on with the pressed option. The player may be null,
 * so a handler of onSelect must accept that.
 */
#include "kqapp/Practice.h"

#include "kqapp/PlayerButton.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/PlayerData.h"
#include "qorkit/display/QORClip.h"
#include "kqcore/ui/Panel.h"
#include "kqcore/ui/RectButton.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/text/QORText.h"
#include "qorkit/ui/QORUIEvent.h"

using namespace qorkit;

namespace kqapp {

void Practice::init(const std::vector<Player>& players, bool includeNoMonster, double width, double height) {
    FrontEndScreen::init(width, height);
    setTitle("Practice Mode");
    _players = players;
    // Putting a null player into an empty list also makes sure there is at least one button to
    // select below.
    if (includeNoMonster || players.empty()) _players.insert(_players.begin(), Player());

    Ref<kqcore::ui::Panel> main = make<kqcore::ui::Panel>(PANEL_WIDTH);
    Ref<kqcore::ui::Panel> choice = make<kqcore::ui::Panel>(PANEL_WIDTH);
    choice->addText("Choose a monster to play with:");
    PlayerButtonProperties properties;
    properties.labelTextColor = int32_t(0xff5ea6c8);
    properties.labelHasBackground = false;

    Ref<QORObject> holder = make<QORObject>();
    size_t n = _players.size();
    for (size_t i = 0; i < n; ++i) {
        Ref<PlayerButton> b = _players[i] ? PlayerButton::forPlayer(*_players[i], properties)
                                          : make<PlayerButton>(assets::QORAssets::getGraphic(std::string(
                                                                   "kqcore/assets/ui/images/icon-monster.svg")),
                                                               std::string("No monster"), Ref<RefCounted>(), properties);
        b->sizeToFit(100, 100);
        b->index = int(i);
        // The buttons are children of this screen; their signals go with it.
        b->get_onActivate().connect([this](ui::QORUIEvent* e) { playerButtonActivated(e); });
        _playerButtons.push_back(b);
        size_t row = i / 5;
        // A row equal to n / 5 is the last, partly filled one. With 7 players row 1 holds 2, so
        // its x values are 230 and 350, while row 0 starts at 50. With 5 players n / 5 is 1, no
        // button is in that row, and row 0 keeps its 5.
        size_t count = row == n / 5 ? n % 5 : 5;
        b->setPosition((PANEL_WIDTH - double(count) * 120) / 2 + double(i % 5) * 120, double(row) * 150);
        holder->addObject(b.get());
    }
    if (!_playerButtons.empty()) setSelectedPlayerButton(_playerButtons.front().get());
    choice->addPanelObject(holder);
    choice->addBackground();
    main->addPanelObject(choice);

    Ref<kqcore::ui::Panel> options = make<kqcore::ui::Panel>(PANEL_WIDTH);
    options->addText("What sort of practice would you like to do?");
    auto selected = [this](ui::QORUIEvent* e) { optionSelected(e); };
    options->addColoredButton("10 Minute Adventure", 0, 0xff5ea6c8, 0, 0, selected, OPTION_ADVENTURE);
    options->addColoredButton("Single Minigame", 0, 0xff33d36b, 0, 0, selected, OPTION_SINGLE_GAME);
    options->addBackground();
    main->addPanelObject(options);

    addObject(main.get());
    main->setPositionAtAnchor(_contentCenterX, _contentCenterY, 0.5, 0.5, true);
}

void Practice::playerButtonActivated(ui::QORUIEvent* event) {
    if (!event || !event->target) return;
    int index = event->target->index;
    if (index >= 0 && size_t(index) < _playerButtons.size()) setSelectedPlayerButton(_playerButtons[index].get());
}

void Practice::setSelectedPlayerButton(PlayerButton* button) {
    if (!button) return;
    // A negative index turns into a huge size_t, fails the range test and gives the null player.
    size_t at = size_t(button->index);
    _selectedPlayer = at < _players.size() ? _players[at] : Player();
    for (const auto& b : _playerButtons) b->set_selected(b.get() == button);
}

void Practice::optionSelected(ui::QORUIEvent* event) {
    if (onSelect && event && event->target) onSelect(_selectedPlayer, event->target->index);
}

}  // namespace kqapp
