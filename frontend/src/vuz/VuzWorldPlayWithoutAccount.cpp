// VuzWorld: playing without an account, with the local user stashed at an account login or a new one.
#include "vuz/VuzWorld.h"

#include "kqcore/net/Analytics.h"
#include "kqcore/net/RecordValue.h"
#include "kqcore/net/WebUtils.h"
#include "vuz/VuzUtils.h"

namespace vuz {

using qorkit::Dynamic;

void VuzWorld::handlePlayWithoutAccountContinueButton() {
    if (curUser.isObject() && kqcore::net::RecordValue::number(curUser.get("user_type")) == 5.0) {
        transitionToInitialScreen(std::nullopt);
        return;
    }
    Dynamic stashed = _localUserStashPath ? VuzUtils::loadUser(*_localUserStashPath) : Dynamic();
    // The stash goes only once its players are in the user file: a write that fails, or a process
    // that ends between the two, leaves them in both (the start-up joins them up again).
    if (setCurrentUser(stashed) && stashed.isObject()) VuzUtils::deleteFile(*_localUserStashPath);
    Dynamic user = stashed.isObject() ? stashed : kqcore::net::WebUtils::createUser();
    user.set("user_type", 5);
    if (_analytics) _analytics->log("localplay_selected");
    qorkit::Weak<VuzWorld> self(this);
    syncUser(user, [self](const Dynamic&, bool) {
        if (VuzWorld* w = self.get()) w->transitionToInitialScreen(std::nullopt);
    });
}

}  // namespace vuz
