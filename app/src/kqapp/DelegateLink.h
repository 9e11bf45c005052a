// The front end's handle on the App: its options record owns this link, which forwards every
// delegate call to the App while it lives. The App owns its worlds and the front-end world owns its
// options, so the options must not own the App.
#pragma once

#include "qorkit/runtime/Ref.h"
#include "vuz/VuzDelegate.h"

namespace kqapp {

class App;

class DelegateLink : public qorkit::RefCounted, public vuz::VuzDelegate {
public:
    explicit DelegateLink(App* target) : app(target) {}

    bool vuzSetUserAndSave(const qorkit::Dynamic& user) override;
    void vuzLoadGame(const qorkit::Dynamic& player, const qorkit::Dynamic& user,
                     const qorkit::Dynamic& practiceOptions) override;
    void vuzSignOut() override;
    qorkit::Ref<kqcore::monster::MonsterData> vuzGetMonsterForSave(const qorkit::Dynamic& save) override;
    void vuzChangeAppId(const std::string& appId) override;

    // Cleared by the App when it goes; calls then do nothing.
    App* app;
};

}  // namespace kqapp
