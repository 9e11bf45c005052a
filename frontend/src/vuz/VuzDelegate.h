// The front end's calls into the application. The application implements it and hands itself to
// the front-end world in the options record (key "delegate"); the world keeps a non-owning pointer,
// because the application outlives every front-end world it builds, and skips each call when it
// was given none.
#pragma once

#include "qorkit/runtime/Dynamic.h"
#include "qorkit/runtime/Ref.h"

#include <string>

namespace kqcore::monster {
class MonsterData;
}

namespace vuz {

class VuzDelegate {
public:
    virtual ~VuzDelegate() = default;

    // Makes the user record (or null) the application's user and stores it (nothing is written in
    // class mode; a null user removes the stored one). True when the device's file now holds it: a
    // copy kept elsewhere of its players may go only then.
    virtual bool vuzSetUserAndSave(const qorkit::Dynamic& user) = 0;
    // Stores the user and leaves the front end: the player's edition, or the practice the options
    // describe ("practice_type" 1 or 2). Practice passes a null player.
    virtual void vuzLoadGame(const qorkit::Dynamic& player, const qorkit::Dynamic& user,
                             const qorkit::Dynamic& practiceOptions) = 0;
    // Forgets the player and stores a null user.
    virtual void vuzSignOut() = 0;
    // The monster appearance kept in an account-service save record.
    virtual qorkit::Ref<kqcore::monster::MonsterData> vuzGetMonsterForSave(const qorkit::Dynamic& save) = 0;
    virtual void vuzChangeAppId(const std::string& appId) = 0;
};

}  // namespace vuz
