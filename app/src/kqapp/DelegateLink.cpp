/*
 * Relays each front-end request to the App through a plain pointer that is tested on every call,
 * because the link can outlive the App and does not own it.
 */
#include "kqapp/DelegateLink.h"

#include "kqapp/App.h"
#include "kqcore/monster/MonsterData.h"

namespace kqapp {

bool DelegateLink::vuzSetUserAndSave(const qorkit::Dynamic& user) {
    return app && app->vuzSetUserAndSave(user);
}

void DelegateLink::vuzLoadGame(const qorkit::Dynamic& player, const qorkit::Dynamic& user,
                               const qorkit::Dynamic& practiceOptions) {
    if (app) app->vuzLoadGame(player, user, practiceOptions);
}

void DelegateLink::vuzSignOut() {
    if (app) app->vuzSignOut();
}

qorkit::Ref<kqcore::monster::MonsterData> DelegateLink::vuzGetMonsterForSave(const qorkit::Dynamic& save) {
    // An empty Ref stands in when the App is gone, so the caller must be ready for no monster.
    return app ? app->vuzGetMonsterForSave(save) : qorkit::Ref<kqcore::monster::MonsterData>();
}

void DelegateLink::vuzChangeAppId(const std::string& appId) {
    if (app) app->vuzChangeAppId(appId);
}

}  // namespace kqapp
