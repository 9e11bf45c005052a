// The reward overlay: a rainbow across the screen and, centred on it, a large blue disc in which the
// player's monster plays its victory animation. It pops in with a cheer when it enters a world and
// shrinks away and removes itself when dismissed.
#pragma once

#include "qorkit/QORObject.h"

#include <functional>

namespace kqcore::monster {
class MonsterData;
class MonsterVisual;
}  // namespace kqcore::monster

namespace kqcore::ui {

class Rainbow;

class Congratulations : public qorkit::QORObject {
public:
    using qorkit::QORObject::init;
    virtual void init(const qorkit::Ref<monster::MonsterData>& appearance);

    qorkit::Ref<Rainbow> _rainbow;
    qorkit::Ref<qorkit::QORObject> _bubble;
    qorkit::Ref<monster::MonsterVisual> _monster;

    void added() override;
    void layout();
    void reveal(bool animated);
    // Dismisses after the time, then calls back (as the dismissal starts, not when it ends).
    void addTimeout(double seconds, std::function<void()> onDismissed = nullptr);
    void dismiss();
    void updateVisual(const qorkit::Ref<monster::MonsterData>& appearance);
};

}  // namespace kqcore::ui
