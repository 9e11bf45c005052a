// The running monster's movement: the six states, the ground probe below its feet and the rule by
// which it passes from one track section to the next.
#include "kqcore/Effects.h"
#include "kqcore/Audio.h"
#include "kqcore/games/run/FSM.h"
#include "kqcore/games/run/RunWorldBase.h"
#include "kqcore/games/run/Track.h"
#include "kqcore/games/run/TrackNode.h"
#include "kqcore/games/utils/StepScale.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/geom/QORGeomUtils.h"

#include <cmath>
#include <numbers>

namespace kqcore::games::run {

using qorkit::geom::QORVector2D;

void RunWorldBase::moveMonsterTo(const QORVector2D& point) { _monster->setPosition(point.x, point.y); }

// Without a visual the monster reads as rotation 0, and the setter and playMonster below do
// nothing, so the states can run before a picture exists.
double RunWorldBase::monsterRotation() const { return _monster->visual ? _monster->visual->get_rotation() : 0; }

void RunWorldBase::setMonsterRotation(double r) {
    if (_monster->visual) _monster->visual->set_rotation(r);
}

void RunWorldBase::playMonster(const char* animation) {
    if (_monster->visual) _monster->visual->play(animation);
}

// Each state is a set of lambdas that capture `this`, so the returned machine must not outlive the
// world. The states read the ground through _intersectingTrack and _trackContact, which
// intersectTestTrack fills, and steer by setting velocity, acceleration and the probe length
// _monsterLineLength.
std::unique_ptr<FSM> RunWorldBase::makeMonsterStates() {
    FSM::States states;
    // The long probe lets a monster waiting high above the track find it and be set down on it;
    // the other states use 50 or 70.
    states["IDLE"].enter = [this](FSM&) { _monsterLineLength = 1000; };
    states["IDLE"].update = [this](FSM& fsm, double) {
        if (_intersectingTrack) moveMonsterTo(*_trackContact);
        if (_introFinished) fsm.goTo("RUNNING");
    };
    states["RUNNING"].enter = [this](FSM&) {
        // The slope is taken over at once, not eased: a jump leaves the rotation close to a full
        // turn, and easing from there would visibly spin the monster backwards.
        if (_monsterLastTrackNode) setMonsterRotation(_monsterLastTrackNode->get_rotation());
        playMonster("running");
        _monsterLineLength = 70;
        _monsterAccelerationY = 0;
        _monsterVelocityX = STANDARD_RUN_SPEED;
        _monsterVelocityY = 0;
    };
    states["RUNNING"].update = [this](FSM& fsm, double dt) {
        // Running off an edge only changes the state. FALLING sets no velocity, so the monster
        // keeps its running speed and starts to drop from a vertical speed of 0.
        if (!_intersectingTrack) {
            fsm.goTo("FALLING");
            return;
        }
        moveMonsterTo(*_trackContact);
        // Only slopes gentler than 45 degrees turn the monster, by a part of the remaining
        // difference each frame. On steeper nodes it keeps the rotation it has.
        if (_monsterLastTrackNode && std::abs(_monsterLastTrackNode->get_rotation()) < std::numbers::pi / 4) {
            const double r = monsterRotation();
            setMonsterRotation(r + (_monsterLastTrackNode->get_rotation() - r) * utils::StepScale::fraction(0.3, dt));
        }
        // Entering JUMPING clears _canJump, so holding the jump down does not start a second jump
        // on landing until _canJump has been set again.
        if (!complete && !get_cutscenePlaying() && _canJump && _jumpHeld) fsm.goTo("JUMPING");
    };
    // Landing or, after a fall far below the last node touched, a respawn.
    auto landOrRespawn = [this](FSM& fsm) {
        // y grows downwards. With the last node at y = 300 the respawn comes once the monster is
        // below 900; if no node was ever touched it just goes on falling.
        if (_intersectingTrack) {
            moveMonsterTo(*_trackContact);
            fsm.goTo("RUNNING");
        } else if (_monsterLastTrackNode && _monster->get_position().y > _monsterLastTrackNode->get_position().y + 600) {
            fsm.goTo("RESPAWNING");
        }
    };
    states["JUMPING"].enter = [this](FSM&) {
        _canJump = false;
        Audio::jump();
        playMonster("standing");
        _monsterLineLength = 70;
        _monsterAccelerationY = GRAVITY_ACCELERATION;
        _monsterVelocityX = STANDARD_RUN_SPEED;
        _monsterVelocityY = -JUMP_SPEED;
    };
    states["JUMPING"].update = [this, landOrRespawn](FSM& fsm, double dt) {
        const double r = monsterRotation();
        // Each frame closes part of the angle still missing to a full turn, so the flip starts
        // fast and slows down towards 2 pi, where the monster is upright again.
        setMonsterRotation(r + (2 * std::numbers::pi - r) * FLIP_FORCE * dt);
        // While the monster rises the probe is ignored. It may still reach the track just left,
        // and landing would cancel the jump.
        if (_monsterVelocityY < 0) return;
        landOrRespawn(fsm);
    };
    states["FALLING"].enter = [this](FSM&) {
        _monsterAccelerationY = GRAVITY_ACCELERATION;
        playMonster("standing");
        _monsterLineLength = 50;
    };
    states["FALLING"].update = [landOrRespawn](FSM& fsm, double) { landOrRespawn(fsm); };
    // Passes straight on to RUNNING, so it needs no update. It dereferences the last node
    // unchecked; landOrRespawn comes here only when there is one.
    states["RESPAWNING"].enter = [this](FSM& fsm) {
        TrackNode* node = _monsterLastTrackNode->track->findFirstTrackNodeInContinuousSectionContainingNode(
            _monsterLastTrackNode);
        _monster->setPosition(node->get_position().x, node->get_position().y);
        Effects::magicFlashOnObject(*_monster, true, 50, -50);
        fsm.goTo("RUNNING");
    };
    // The velocities are zeroed because the update places the monster on the track itself; any
    // speed left would add to that movement.
    states["LOOPING"].enter = [this](FSM&) {
        _cameraOffsetY = -130;
        _monsterAccelerationY = 0;
        _monsterVelocityX = 0;
        _monsterVelocityY = 0;
        playMonster("running");
        _monsterLineLength = 50;
    };
    states["LOOPING"].update = [this](FSM&, double dt) {
        if (!_monsterLastTrackNode) return;
        // The distance is speed times dt, measured along the track. getNextPoint writes the new
        // position to _loopPoint and returns its node, or null for a track without nodes, which
        // setMonsterLastTrackNode ignores.
        TrackNode* node =
            _monsterLastTrackNode->track->getNextPoint(_monster->get_position(), dt * REWARD_RUN_SPEED, *_loopPoint);
        setMonsterLastTrackNode(node);
        moveMonsterTo(*_loopPoint);
        setMonsterRotation(_monsterLastTrackNode->get_rotation() + 0.2);
    };
    states["LOOPING"].exit = [this](FSM&) { _cameraOffsetY = 0; };
    return std::make_unique<FSM>(std::move(states), "IDLE");
}

// Drops a vertical line of `length` from the offset position and stops at the first node it
// crosses, in the order of _tracks and then oldest node first, which need not be the highest
// crossing. On a miss the last node touched is kept, since the respawn rule measures from it.
void RunWorldBase::intersectTestTrack(const QORVector2D& position, double length) {
    _intersectingTrack = false;
    const double x = position.x, y = position.y + MONSTER_LINE_OFFSET_Y;
    _monsterLine.set(x, y, x, y + length);
    for (const qorkit::Ref<Track>& track : _tracks) {
        if (!track->world) continue;
        for (TrackNode* n = track->firstNode; n; n = n->next) {
            if (!qorkit::geom::QORGeomUtils::lineIntersection(_monsterLine.x1, _monsterLine.y1, _monsterLine.x2,
                                                             _monsterLine.y2, n->line.x1, n->line.y1, n->line.x2,
                                                             n->line.y2, _trackContact.get()))
                continue;
            setMonsterLastTrackNode(n);
            _intersectingTrack = true;
            return;
        }
    }
}

// Progress on one track only goes forward. From section 4, a node of section 5 is taken and
// reported, another node of section 4 is taken silently, and one of section 3 is ignored. A node
// of a different track is always taken and reported, whatever its index.
void RunWorldBase::setMonsterLastTrackNode(TrackNode* node) {
    if (!node) return;
    const bool otherTrack = !_monsterLastTrackNode || node->track != _monsterLastTrackNode->track;
    if (otherTrack || node->sectionIndex > _monsterLastTrackNode->sectionIndex) {
        // Stored before the report, so that monsterEnteredTrackSection already finds the new node
        // as the current one.
        _monsterLastTrackNode = node;
        monsterEnteredTrackSection(*node->track, node->sectionIndex, node->attributes);
        return;
    }
    if (node->sectionIndex == _monsterLastTrackNode->sectionIndex) _monsterLastTrackNode = node;
}

}  // namespace kqcore::games::run
