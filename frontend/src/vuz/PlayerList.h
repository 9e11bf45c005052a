// The grid of the player list screen: large square player buttons, each the player's monster above
// a name band, plus an optional add-player button. It scales and places the buttons to fill its
// area in one or two rows, lets idle monsters play short animations, can make chosen buttons
// wobble, and renames or deletes a listed player in place.
#pragma once

#include "qorkit/QORObject.h"
#include "qorkit/geom/QORRect.h"
#include "qorkit/runtime/Dynamic.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qorkit::ui {
class QORUIEvent;
}
namespace kqui {
class Button;
}
namespace kqcore::monster {
class MonsterVisual;
}

namespace vuz {

class PlayerList : public qorkit::QORObject {
public:
    using Listener = std::function<void(qorkit::ui::QORUIEvent*)>;

    static constexpr double BASE_PLAYER_BUTTON_SIZE = 100.0;
    static constexpr double BUTTON_SPACING = 40.0;
    static constexpr double MAX_BUTTON_SIZE_AS_PROPORTION_OF_SIZE = 0.7;
    static constexpr int ADD_PLAYER_INDEX = 1000;
    // A label longer than this many lines is cut with an ellipsis: the band stays within the card.
    static constexpr int MAX_LABEL_LINES = 2;

    std::vector<std::string> MONSTER_ANIMS{"attention", "skip"};
    Listener onSelect;
    int playerCount = 0;
    int maxPlayers = 8;
    bool attractAttention = false;
    // Entry records: name, guid, monsters (the first is the player's MonsterData), badge (a graphic).
    std::vector<qorkit::Dynamic> players;
    qorkit::geom::QORRect contentBounds;
    std::vector<qorkit::Ref<kqui::Button>> playerButtons;
    std::optional<std::string> addPlayerLabel;
    std::optional<std::vector<int>> _attentionIndexes;
    double _width = 0;
    double _height = 0;
    std::vector<qorkit::Ref<kqcore::monster::MonsterVisual>> _monsters;
    double _secondsSinceMonsterAnimation = 9999;
    qorkit::Ref<kqui::Button> _newPlayerButton;
    qorkit::geom::QORRect _tempRect;
    qorkit::Dynamic _style;

    using qorkit::QORObject::init;
    virtual void init(const qorkit::Dynamic& style, double width, double height);

    void setPlayers(const std::optional<std::vector<qorkit::Dynamic>>& entries,
                    const std::optional<std::string>& addPlayerLabel);
    void addPlayerButton(const std::string& name, const qorkit::Dynamic& monsters, const qorkit::Dynamic& badge,
                         bool tilt = false);
    bool tryAddNewPlayerButton();
    void layout(bool animate = false);
    void resize(double width, double height);
    static void setPlayerButtonSize(kqui::Button& button, double maxWidth, double maxHeight);
    int getIndexOfPlayerWithGuid(const std::string& guid) const;
    void renamePlayer(int index, const std::string& name);
    void deletePlayer(int index, bool animate = false);
    bool set_attractAttention(bool value);
    void setAttractAttentionIndexes(const std::optional<std::vector<int>>& indexes);
    static void setButtonEnabled(kqui::Button* button, bool enabled);
    void showPlayerOptions(bool show);
    void buttonActivated(qorkit::ui::QORUIEvent* event);
    void update(double dt) override;

    // A button built at size `size` around its centre: the content (a monster visual's node or an
    // icon graphic) on a translucent square, the label in a band along the bottom.
    static qorkit::Ref<kqui::Button> createPlayerButton(double size, const qorkit::Ref<qorkit::RefCounted>& content,
                                                        const std::optional<std::string>& label,
                                                        const qorkit::Ref<qorkit::RefCounted>& badge,
                                                        const qorkit::Dynamic& style, bool tilt = false);

private:
    void _connect(kqui::Button& button);
};

}  // namespace vuz
