// The tree where a planet introduces its new letter-sound spellings: it recalls a GPC the child
// knows (its sound first, then its sign and an example word), then pops out one sign per new GPC
// with its sound and example word, the camera rising with the signs. Busy while it runs; the
// example words stay above the tree afterwards.
#pragma once

#include "kqcore/world/WorldObject.h"
#include "qorkit/runtime/Func.h"

#include <vector>

namespace kqcore::phonics {
class BaseView;
class GPCData;
}  // namespace kqcore::phonics
namespace kqcore::world {
class CameraController;
}

namespace kq3::world::objects {

class KnowledgeTree : public kqcore::world::WorldObject {
public:
    static constexpr const char* kClassName = "kq3.world.objects.KnowledgeTree";
    static constexpr const char* CLIP = "kq3.world.objects.knowledgetree";
    static constexpr const char* NARR_ASSETS = "kq3/assets/audio/narration/";
    static constexpr int SIGN_SEPARATION_LARGE = 100;
    static constexpr int SIGN_SEPARATION_SMALL = 68;
    // The tree's pop-up animations for new signs run from "popup3" to this one.
    static constexpr int LAST_POPUP = 8;
    using GPC = qorkit::Ref<kqcore::phonics::GPCData>;

    qorkit::Ref<qorkit::QORObject> reminder;
    std::vector<qorkit::Ref<kqcore::phonics::BaseView>> gpcs;
    std::vector<qorkit::Ref<kqcore::phonics::BaseView>> words;
    bool longIntro = false;
    int numberOfExtraGPCs = 0;

    KnowledgeTree();
    ~KnowledgeTree() override;
    using WorldObject::init;
    void init() override;

    // Builds the signs, invisible; GPCs that are missing are left out.
    void init(const GPC& knownGPC, const std::vector<GPC>& newGPCs, bool longIntro);
    // Runs the introduction on the tree and calls onComplete when it has ended.
    void introduceGPCs(kqcore::world::CameraController* camera, qorkit::Func<void()> onComplete);
};

}  // namespace kq3::world::objects
