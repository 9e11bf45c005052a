/*
 * Shows a button for each player up to a limit, plus an optional one for a new player, and keeps
 * them moving and pressable. With no more players than the limit, one index means the same player
 * in _players, _monsters and _playerOptions, and the new-player button comes last. setPlayers and
 * deletePlayer change these lists together and finish with layout, which attaches, sizes and
 * places the buttons. update and buttonActivated rely on the shared index to find the monster or
 * player behind a button.
 */
#include "kqapp/PlayerList.h"

#include "kqapp/PlayerButton.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/session/PlayerData.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORGame.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/sys/flash/Draw.h"
#include "qorkit/runtime/Random.h"
#include "qorkit/ui/QORUIEvent.h"

#include <algorithm>
#include <cmath>

using namespace qorkit;

namespace kqapp {

void PlayerList::init(double width, double height) {
    QORObject::init(Ref<RefCounted>());
    _width = width;
    _height = height;
}

void PlayerList::_connect(PlayerButton& button) {
    // The buttons are held by this list; their signals go with them.
    button.get_onActivate().connect([this](ui::QORUIEvent* e) { buttonActivated(e); });
}

void PlayerList::setPlayers(const std::optional<std::vector<Player>>& players,
                            const std::optional<std::string>& newPlayerLabel) {
    for (const auto& b : _playerOptions) b->kill();
    if (!players) return;
    _playerOptions.clear();
    _players = *players;
    playerCount = int(players->size());
    _monsters.clear();
    size_t n = std::min(players->size(), size_t(maxPlayers));
    PlayerButtonProperties properties;
    _newPlayerButton.reset();
    // Made even when the list is full and kept aside, so that deletePlayer can bring it in once
    // there is room.
    if (newPlayerLabel) {
        _newPlayerButton = make<PlayerButton>(
            assets::QORAssets::getGraphic(std::string("kqcore/assets/ui/images/icon-monster.svg")), newPlayerLabel,
            Ref<RefCounted>(), properties);
        _connect(*_newPlayerButton);
    }
    for (size_t i = 0; i < n; ++i) {
        Ref<PlayerButton> b = PlayerButton::forPlayer(*(*players)[i], properties);
        _monsters.push_back(b->monsterVis);
        _connect(*b);
        _playerOptions.push_back(b);
    }
    tryAddNewPlayerButton();
    layout(false);
}

bool PlayerList::tryAddNewPlayerButton() {
    // The limit is tested against playerCount, so callers must update that first. The search below
    // keeps the button from being added twice, as deletePlayer calls this after each removal.
    if (!_newPlayerButton || playerCount >= maxPlayers) return false;
    if (std::find(_playerOptions.begin(), _playerOptions.end(), _newPlayerButton) != _playerOptions.end()) return false;
    _playerOptions.push_back(_newPlayerButton);
    return true;
}

void PlayerList::layout(std::optional<bool> animatedIn) {
    bool animated = animatedIn.value_or(false);
    // Leaves before QORAnimator::start, so no animation is left open, and guards the reads of
    // _playerOptions[0] below.
    if (_playerOptions.empty()) return;
    int count = int(_playerOptions.size());
    int rows = count < 5 ? 1 : 2;
    // The cast avoids integer division: 5 buttons in 2 rows need ceil(2.5) = 3 columns, where 5 /
    // 2 would give 2.
    int cols = int(std::ceil(double(count) / rows));
    double cellW = std::min(MAX_BUTTON_SIZE_AS_PROPORTION_OF_SIZE * _width, _width / cols);
    double cellH = std::min(MAX_BUTTON_SIZE_AS_PROPORTION_OF_SIZE * _height, _height / rows);
    if (animated) QORAnimator::start(0.3);
    for (const auto& b : _playerOptions) {
        if (!b->world) addObject(b.get());
        b->sizeToFit(cellW - BUTTON_SPACING, cellH - BUTTON_SPACING);
    }
    double sx = _playerOptions[0]->alignmentBounds->width + BUTTON_SPACING;
    double sy = _playerOptions[0]->alignmentBounds->height + BUTTON_SPACING;
    // Centres the grid: 3 columns 200 apart in a width of 1000 start at (1000 - 400) / 2 = 300 and
    // end at 700. A short second row fills from the left column.
    double x0 = (_width - (cols - 1) * sx) / 2;
    double y0 = (_height - (rows - 1) * sy) / 2;
    contentBounds.set(0, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        PlayerButton& b = *_playerOptions[i];
        int col = i % cols, row = i / cols;
        if (row == 0) b.set_zIndex(1);
        double x = x0 + sx * col, y = y0 + sy * row;
        b.setPosition(x, y);
        const geom::QORRect& a = *b.alignmentBounds;
        _tempRect.set(a.x + x, a.y + y, a.width, a.height);
        // A rectangle of no size means nothing has been gathered yet; a union with it could
        // stretch the bounds to the point 0, 0.
        if (contentBounds.width == 0 && contentBounds.height == 0) contentBounds.setFrom(_tempRect);
        else contentBounds.union_(_tempRect);
    }
    if (animated) QORAnimator::end();
}

void PlayerList::deletePlayer(const Player& player, std::optional<bool> animatedIn) {
    bool animated = animatedIn.value_or(false);
    auto at = std::find(_players.begin(), _players.end(), player);
    if (at == _players.end()) return;
    size_t index = size_t(at - _players.begin());
    --playerCount;
    // This reference, and the copy in the callback below, keep the button alive after it leaves
    // _playerOptions, until the shrinking has ended.
    Ref<PlayerButton> button = index < _playerOptions.size() ? _playerOptions[index] : Ref<PlayerButton>();
    _players.erase(at);
    if (index < _monsters.size()) _monsters.erase(_monsters.begin() + long(index));
    if (button) {
        if (animated) {
            QORAnimator::start(0.3);
            // A shrinking button must not be pressed, since its player is already gone from
            // _players.
            button->set_interactionEnabled(false);
            button->setScale(0);
            button->set_alpha(0);
            QORAnimator::end([button] { button->kill(); });
        } else {
            button->kill();
        }
        _playerOptions.erase(_playerOptions.begin() + long(index));
    }
    // The returning new-player button starts on top of the button before it, so an animated layout
    // slides it out from there to its own place.
    if (tryAddNewPlayerButton() && _playerOptions.size() >= 2) {
        const auto& before = _playerOptions[_playerOptions.size() - 2];
        _newPlayerButton->setPosition(before->get_position().x, before->get_position().y);
    }
    layout(animated);
}

void PlayerList::setAttractAttentionIndexes(const std::optional<std::vector<int>>& indexes) {
    if (!indexes || indexes->empty()) {
        for (const auto& b : _playerOptions) {
            b->set_rotation(0);
            b->set_enabled(true);
        }
        _attentionIndexes.reset();
        attractAttention = false;
        return;
    }
    if (_newPlayerButton && _newPlayerButton->world) _newPlayerButton->set_enabled(true);
    _attentionIndexes = indexes;
    attractAttention = true;
    // With indexes 0 and 2 among four buttons, 0 and 2 are enabled and wobble while 1 and 3 are
    // disabled.
    for (size_t i = 0; i < _playerOptions.size(); ++i)
        _playerOptions[i]->set_enabled(std::find(indexes->begin(), indexes->end(), int(i)) != indexes->end());
}

bool PlayerList::set_attractAttention(bool on) {
    if (on) {
        if (_newPlayerButton && _newPlayerButton->world) _newPlayerButton->set_enabled(true);
    } else {
        for (const auto& b : _playerOptions) {
            b->set_rotation(0);
            b->set_enabled(true);
        }
    }
    _attentionIndexes.reset();
    attractAttention = on;
    return on;
}

void PlayerList::showPlayerOptions(bool show) {
    for (const auto& b : _playerOptions) b->set_alpha(show ? 1 : 0);
}

void PlayerList::buttonActivated(ui::QORUIEvent* event) {
    if (!event) return;
    for (size_t i = 0; i < _playerOptions.size(); ++i) {
        if (_playerOptions[i].get() != event->target) continue;
        if (i < _players.size()) {
            if (onSelect) onSelect(_players[i]);
        } else if (onCreateNew) {
            onCreateNew();
        }
        return;
    }
}

void PlayerList::update(double dt) {
    QORObject::update(dt);
    if (attractAttention) {
        // Without chosen indexes the wobble covers as many buttons as there are monsters, so the
        // new-player button holds still.
        size_t steps = _attentionIndexes ? _attentionIndexes->size() : _monsters.size();
        for (size_t i = 0; i < steps; ++i) {
            int position = _attentionIndexes ? (*_attentionIndexes)[i] : int(i);
            if (position < 0 || size_t(position) >= _playerOptions.size()) continue;
            // Swings by up to 0.1 radians, about 6 degrees; the 3.0 per step shifts the phase so
            // that neighbours don't swing together.
            _playerOptions[position]->set_rotation(0.1 * std::sin(7 * (QORGame::get_time() + 3.0 * double(i))));
        }
    }
    _secondsSinceMonsterAnimation += dt;
    // The time starts at 9999, so the first update with monsters can play one at once. It is set
    // back when an animation is started, so a pick that falls on a disabled button is tried again
    // on the next update.
    if (_monsters.empty() || _secondsSinceMonsterAnimation < 1.5) return;
    int p = Random::current().nextInt(int(_monsters.size()));
    if (size_t(p) < _playerOptions.size() && _playerOptions[p]->get_enabled() && _monsters[p]) {
        _monsters[p]->play(MONSTER_ANIMS[Random::current().nextInt(int(MONSTER_ANIMS.size()))]);
        _secondsSinceMonsterAnimation = 0;
    }
}

}  // namespace kqapp
