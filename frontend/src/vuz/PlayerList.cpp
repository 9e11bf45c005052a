/*
 * Lays out a grid of player buttons, with an optional button for adding a player at its end, and
 * reports presses through onSelect. setPlayers builds the buttons from records, layout sizes and
 * places them, and renamePlayer and deletePlayer change single entries afterwards. The lists
 * players, _monsters and playerButtons share positions, so an index means the same player in each,
 * and this holds only while the add button stays last. update sways the buttons that should
 * attract attention and now and then plays a monster animation.
 */
#include "vuz/PlayerList.h"

#include "kqcore/Content.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterVisual.h"
#include "qorkit/display/QORClip.h"
#include "kqui/Button.h"
#include "kqui/Style.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORGame.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/text/QORBitmapFont.h"
#include "qorkit/text/QORTextFit.h"
#include "qorkit/text/QORTextVisual.h"
#include "qorkit/ui/QORUIEvent.h"

#include <algorithm>
#include <cmath>

using namespace qorkit;
using display::QORVisual;
using geom::QORRect;
using kqcore::monster::MonsterData;
using kqcore::monster::MonsterVisual;
using kqui::Button;

namespace vuz {

namespace {
const char* const ADD_PLAYER_ICON = "kqcore/assets/ui/images/icon-monster.svg";
constexpr int FACING_VIEWER = 4;
}  // namespace

// The style must be stored before setPlayers, which builds its buttons with it. The layout call
// finds no buttons yet and returns.
void PlayerList::init(const Dynamic& style, double width, double height) {
    QORObject::init(Ref<RefCounted>());
    _style = style;
    _width = width;
    _height = height;
    layout(false);
}

// Builds a square of side S centred on the origin, with a picture, a label band along the bottom
// and an optional badge. All sizes derive from S: at 150 the corner radius r is 10, the one-line
// band h is 28, the text size t is 18.75 and the text width w is 140. The visuals sit in a holder
// inside the button, and setPlayerButtonSize relies on that holder being the first child.
Ref<Button> PlayerList::createPlayerButton(double S, const Ref<RefCounted>& content,
                                           const std::optional<std::string>& label, const Ref<RefCounted>& badge,
                                           const Dynamic& style, bool tilt) {
    Ref<text::IFont> font = kqui::Style::font(style);
    if (!font) font = kqcore::Content::primaryFont();
    std::string text = label.value_or("");
    int r = int(std::floor(S / 15));

    Ref<QORObject> holder = make<QORObject>();
    Ref<sys::flash::Draw> square = make<sys::flash::Draw>(0xFFFFFFu);
    square->fillColor(0xFFFFFF, 0.6).rectangle(0, 0, S, S, r);
    holder->addVisual(square);

    QORVisual* contentVis = holder->addVisual(content);
    // A monster stands on its bottom edge, one unit above the lower side of the square, and is
    // scaled from S. Other content, such as the icon of the add button, is fitted into three
    // quarters of the square instead.
    if (dynamic_cast<MonsterVisual*>(content.get())) {
        contentVis->setAnchor(0.5, 1);
        contentVis->setPosition(0, S / 2 - 1);
        contentVis->setScale(S / 90, S / 90);
        if (tilt) contentVis->set_rotation(Random::current().next() * 0.2 - 0.1);
    } else {
        contentVis->setSize(0.75 * S, 0.75 * S, true);
    }

    int h = int(std::ceil(S * 0.185));
    double t = S * 0.125;
    double w = S - r;
    // The badge takes its room from the label. With S at 150 and a badge 30 wide, o is 7.5 + 15 =
    // 22.5 and w drops from 140 to 102.5. Its width has to be read after setSize, because the size
    // set there decides it.
    if (badge) {
        QORVisual* badgeVis = holder->addVisual(badge);
        badgeVis->setSize(10000, 0.8 * h, true);
        double o = S / 20 + badgeVis->get_width() / 2;
        badgeVis->setPosition(S / 2 - o, S / 2 - h / 2.0);
        // The band is added to the holder later, so the badge is raised to stay in front of it.
        badgeVis->set_zIndex(2);
        w -= o + badgeVis->get_width() / 2;
    }

    Ref<text::QORTextVisual> textVis = make<text::QORTextVisual>(Ref<RefCounted>());
    textVis->set_textWidth(int(w));
    textVis->set_font(font);
    textVis->set_textSize(t);
    textVis->set_textColor(0x404040);
    double m = h;
    // A name read from a file may be of any length or script: within the band, never blank.
    textVis->set_text(font ? text::QORTextFit::fitLines(text, *font, t, w, MAX_LABEL_LINES) : text);
    // At least one line is counted, so an empty name still gets a full band. Each further line
    // adds t: with S at 150, two lines make m 28 + 18.75 = 46.75.
    int lines = std::max<int>(1, int(textVis->lineMetrics.size()));
    if (lines > 1) m = h + t * (lines - 1);

    Ref<sys::flash::Draw> band = make<sys::flash::Draw>(0xFFFFFFu);
    band->fillColor(0xFFFFFF, 1).rectVariableCornerRadius(0, 0, S, m, 0, 0, r, r);
    QORVisual* bandVis = holder->addVisual(band);
    bandVis->setPosition(0, S / 2 - m / 2);

    textVis->setAnchorDefault();
    // The space above and below the text is (m - lines * t) / 2, which stays the same for any
    // number of lines: 4.625 at S = 150, for one line and for two.
    textVis->setPosition(-S / 2 + r / 2.0, S / 2 - m + (m - lines * t) / 2);
    holder->add(textVis.get());

    Ref<Button> button = make<Button>();
    button->shape = make<QORRect>(-S / 2, -S / 2, S, S);
    button->add(holder.get());
    return button;
}

void PlayerList::_connect(Button& button) {
    // The buttons are this grid's children or held by it; their signals go with them.
    button.get_onActivate().connect([this](ui::QORUIEvent* e) { buttonActivated(e); });
}

// Shows the first monster of the list only. It adds to _monsters and playerButtons but leaves
// players, playerCount and the layout to the caller.
void PlayerList::addPlayerButton(const std::string& name, const Dynamic& monsters, const Dynamic& badge, bool tilt) {
    Ref<MonsterData> data = monsters.size() > 0 ? monsters.get(size_t(0)).asRef<MonsterData>() : Ref<MonsterData>();
    Ref<MonsterVisual> monster = make<MonsterVisual>(data, FACING_VIEWER);
    Ref<Button> button = createPlayerButton(BASE_PLAYER_BUTTON_SIZE, monster, name, badge.asRef(), _style, tilt);
    _monsters.push_back(monster);
    _connect(*button);
    // A player goes in front of the add button when that is in the grid, otherwise at the end, so
    // player positions keep matching _monsters.
    auto at = std::find(playerButtons.begin(), playerButtons.end(), _newPlayerButton);
    if (!_newPlayerButton || at == playerButtons.end()) at = playerButtons.end();
    at = playerButtons.insert(at, button);
    button->index = int(at - playerButtons.begin());
}

// Replaces the whole grid. players and playerCount take every entry, while buttons are made for at
// most maxPlayers of them: with a maximum of 8, ten entries give 8 buttons, a count of 10 and no
// add button. The add button is created before the players but joins the list after them.
void PlayerList::setPlayers(const std::optional<std::vector<Dynamic>>& entries,
                            const std::optional<std::string>& label) {
    addPlayerLabel = label;
    for (const Ref<Button>& b : playerButtons) b->kill();
    if (!entries) return;
    playerButtons.clear();
    players = *entries;
    playerCount = int(entries->size());
    _monsters.clear();
    _newPlayerButton.reset();
    if (label) {
        _newPlayerButton = createPlayerButton(BASE_PLAYER_BUTTON_SIZE, assets::QORAssets::getGraphic(ADD_PLAYER_ICON),
                                              label, Ref<RefCounted>(), _style, false);
        _connect(*_newPlayerButton);
        _newPlayerButton->index = ADD_PLAYER_INDEX;
    }
    size_t n = std::min(entries->size(), size_t(maxPlayers));
    for (size_t i = 0; i < n; ++i) {
        const Dynamic& e = (*entries)[i];
        Dynamic nameValue = e.get("name");
        addPlayerButton(nameValue.isString() ? nameValue.asString() : "", e.get("monsters"), e.get("badge"), n > 1);
    }
    tryAddNewPlayerButton();
    layout(false);
}

// True only when the button was really put in the list, which deletePlayer uses to decide whether
// to place it. It stays out when there is none, when the grid is full or when it is already in.
bool PlayerList::tryAddNewPlayerButton() {
    if (!_newPlayerButton || playerCount >= maxPlayers) return false;
    if (std::find(playerButtons.begin(), playerButtons.end(), _newPlayerButton) != playerButtons.end()) return false;
    playerButtons.push_back(_newPlayerButton);
    return true;
}

// Scales the holder and leaves the button's own scale free for the shrinking in deletePlayer. The
// smaller ratio wins: bounds of 150 by 150 in a space of 100 by 120 give a scale of 2/3. The hit
// shape is rebuilt to match, here 100 by 100 around the centre.
void PlayerList::setPlayerButtonSize(Button& button, double maxWidth, double maxHeight) {
    QORObject* holder = button.children ? button.children->get(0) : nullptr;
    if (!holder || !holder->visual) return;
    const QORRect& b = holder->visual->assetBounds;
    double s = std::min(maxWidth / b.width, maxHeight / b.height);
    holder->setScale(s, s);
    button.shape = make<QORRect>(-s * b.width / 2, -s * b.height / 2, s * b.width, s * b.height);
}

void PlayerList::layout(bool animate) {
    if (playerButtons.empty()) return;
    int n = int(playerButtons.size());
    // Up to four buttons share one row. Five give two rows of three columns, filled 3 and 2; seven
    // give four columns, filled 4 and 3.
    int rows = n <= 4 ? 1 : 2;
    int c = int(std::ceil(double(n) / rows));
    double maxW = std::min(MAX_BUTTON_SIZE_AS_PROPORTION_OF_SIZE * _width, _width / c) - BUTTON_SPACING;
    double maxH = std::min(MAX_BUTTON_SIZE_AS_PROPORTION_OF_SIZE * _height, _height / rows) - BUTTON_SPACING;
    if (animate) QORAnimator::start(0.3);
    for (const Ref<Button>& b : playerButtons) {
        // New buttons become children here, so a button shows up only after a layout.
        if (!b->parent) addObject(b.get());
        setPlayerButtonSize(*b, maxW, maxH);
    }
    // All buttons are built at the same base size, so the first one's shape gives the step for the
    // grid. It must be read after the loop above, which sets the shapes.
    auto* first = dynamic_cast<QORRect*>(playerButtons.front()->shape.get());
    double stepX = first->width + BUTTON_SPACING;
    double stepY = first->height + BUTTON_SPACING;
    contentBounds.set(0, 0, 0, 0);
    for (int i = 0; i < n; ++i) {
        Button& b = *playerButtons[i];
        int col = i % c, row = i / c;
        // Centres the full grid: with a width of 900, three columns and a step of 200, the centres
        // are at 250, 450 and 650. A shorter second row starts at the same left column.
        double x = (_width - (c - 1) * stepX) / 2 + col * stepX;
        double y = (_height - (rows - 1) * stepY) / 2 + row * stepY;
        b.set_zIndex(row == 0 ? 2 : 1);
        auto* hit = dynamic_cast<QORRect*>(b.shape.get());
        _tempRect.set(hit->x + x, hit->y + y, hit->width, hit->height);
        // The first rectangle replaces the zeroed bounds, and the later ones are joined to it.
        if (contentBounds.width == 0 && contentBounds.height == 0) contentBounds.setFrom(_tempRect);
        else contentBounds.union_(_tempRect);
        b.setPosition(x, y);
    }
    if (animate) QORAnimator::end();
}

void PlayerList::resize(double width, double height) {
    _width = width;
    _height = height;
    layout(false);
}

// Gives the first match, or -1. Entries whose guid is not a string are passed over.
int PlayerList::getIndexOfPlayerWithGuid(const std::string& guid) const {
    for (size_t i = 0; i < players.size(); ++i) {
        Dynamic g = players[i].get("guid");
        if (g.isString() && g.asString() == guid) return int(i);
    }
    return -1;
}

// Both lists are checked, since players can be longer than the row of buttons. The record is
// renamed even if no label is found to update.
void PlayerList::renamePlayer(int index, const std::string& name) {
    if (index < 0 || size_t(index) >= players.size() || size_t(index) >= playerButtons.size()) return;
    players[index].set("name", name);
    QORObject* holder = playerButtons[index]->children ? playerButtons[index]->children->get(0) : nullptr;
    if (!holder) return;
    auto* label = holder->getComponent<text::QORTextVisual>();
    if (!label) return;
    // The band keeps its height: the new name gets the lines the old one had.
    const int lines = std::max<int>(1, int(label->lineMetrics.size()));
    label->set_text(label->font ? text::QORTextFit::fitLines(name, *label->font, label->textSize, label->textWidth, lines)
                                : name);
}

void PlayerList::deletePlayer(int index, bool animate) {
    if (index < 0 || size_t(index) >= players.size()) return;
    // Lowered before tryAddNewPlayerButton compares it with maxPlayers; otherwise deleting from a
    // full grid would not bring the add button back.
    --playerCount;
    players.erase(players.begin() + index);
    if (size_t(index) < _monsters.size()) _monsters.erase(_monsters.begin() + index);
    // This reference, and the copy in the animation's callback, keep the button alive after it
    // leaves the list, until it has shrunk and is killed.
    Ref<Button> button = playerButtons[index];
    if (animate) {
        QORAnimator::start(0.3);
        button->set_enabled(false);
        button->setScale(0);
        button->set_alpha(0);
        QORAnimator::end([button] { button->kill(); });
    } else {
        button->kill();
    }
    playerButtons.erase(playerButtons.begin() + index);
    // Closes the gap in the numbering: after position 1 is deleted, the button at 2 becomes 1. The
    // add button keeps ADD_PLAYER_INDEX, by which a listener can tell it from a player.
    for (size_t i = 0; i < playerButtons.size(); ++i)
        if (playerButtons[i] != _newPlayerButton) playerButtons[i]->index = int(i);
    // The add button starts at the place of the last player, so an animated layout moves it out
    // from there. With fewer than two buttons there is none before it.
    if (tryAddNewPlayerButton() && playerButtons.size() > 1) {
        const Button& before = *playerButtons[playerButtons.size() - 2];
        _newPlayerButton->setPosition(before.get_position().x, before.get_position().y);
    }
    layout(animate);
}

bool PlayerList::set_attractAttention(bool value) {
    if (value) {
        if (_newPlayerButton) {
            _newPlayerButton->set_enabled(false);
            _newPlayerButton->set_alpha(0.5);
        }
    } else {
        for (const Ref<Button>& b : playerButtons) {
            b->set_rotation(0);
            b->set_enabled(true);
            b->set_alpha(1);
        }
        // The add button is not in playerButtons while the grid is full, so the loop above may
        // miss it and it is restored separately.
        if (_newPlayerButton) setButtonEnabled(_newPlayerButton.get(), true);
    }
    // With the indexes gone, update falls back to swaying every player button that has a monster.
    _attentionIndexes.reset();
    attractAttention = value;
    return value;
}

void PlayerList::setAttractAttentionIndexes(const std::optional<std::vector<int>>& indexes) {
    if (!indexes || indexes->empty()) {
        set_attractAttention(false);
        return;
    }
    if (_newPlayerButton) {
        _newPlayerButton->set_enabled(false);
        _newPlayerButton->set_alpha(0.5);
    }
    // Set directly, because set_attractAttention would clear the indexes stored on the next line.
    attractAttention = true;
    _attentionIndexes = indexes;
    for (size_t i = 0; i < playerButtons.size(); ++i)
        playerButtons[i]->set_interactionEnabled(std::find(indexes->begin(), indexes->end(), int(i)) != indexes->end());
}

// Switches a single button between full and dimmed, and straightens it when enabling. A null
// button is ignored.
void PlayerList::setButtonEnabled(Button* button, bool enabled) {
    if (button && enabled) {
        button->set_rotation(0);
        button->set_enabled(true);
        button->set_alpha(1);
        return;
    }
    if (!button) return;
    button->set_enabled(false);
    button->set_alpha(0.5);
}

// Changes only the opacity; places, sizes and enabled states stay as they are.
void PlayerList::showPlayerOptions(bool show) {
    for (const Ref<Button>& b : playerButtons) b->set_alpha(show ? 1 : 0);
}

void PlayerList::buttonActivated(ui::QORUIEvent* event) {
    if (!onSelect || !event) return;
    // Only a button still in the list is reported, so a late press on one that deletePlayer is
    // shrinking away is dropped. The return right after onSelect matters: the listener may change
    // playerButtons, and the loop must not go on over a changed list.
    for (const Ref<Button>& b : playerButtons)
        if (b.get() == event->target) {
            onSelect(event);
            return;
        }
}

void PlayerList::update(double dt) {
    QORObject::update(dt);
    if (attractAttention) {
        // Without chosen indexes the count comes from _monsters, which leaves the add button out.
        size_t count = _attentionIndexes ? _attentionIndexes->size() : _monsters.size();
        for (size_t k = 0; k < count; ++k) {
            int position = _attentionIndexes ? (*_attentionIndexes)[k] : int(k);
            if (position < 0 || size_t(position) >= playerButtons.size()) continue;
            // Adding k to the time shifts the phase, so neighbouring buttons do not swing in step.
            // The rotation stays within 0.05 either way.
            playerButtons[position]->set_rotation(0.05 * std::sin(10 * (QORGame::get_time() + double(k))));
        }
    }
    _secondsSinceMonsterAnimation += dt;
    if (_monsters.empty() || _secondsSinceMonsterAnimation < 1.5) return;
    int p = Random::current().nextInt(int(_monsters.size()));
    // The timer is reset only when an animation is played. If the draw falls on a disabled button,
    // the next update draws again instead of waiting another 1.5.
    if (size_t(p) < playerButtons.size() && playerButtons[p]->get_enabled() && _monsters[p]) {
        _monsters[p]->play(MONSTER_ANIMS[Random::current().nextInt(int(MONSTER_ANIMS.size()))]);
        _secondsSinceMonsterAnimation = 0;
    }
}

}  // namespace vuz
