/*
 * Builds a tree's signs and demo words, then presents them in a narrated script. The init that
 * takes GPCs fills gpcs and words as parallel lists, with the known GPC first, and must run before
 * introduceGPCs. The script walks both lists with one shared index: the first entry has its own
 * steps, and a repeated block handles the later ones. Each sign fades in, then gives way to its
 * word.
 */
#include "kq3/world/objects/KnowledgeTree.h"

#include "kqcore/Audio.h"
#include "kqcore/phonics/BaseView.h"
#include "kqcore/phonics/GPCData.h"
#include "kqcore/phonics/WordData.h"
#include "kqcore/world/CameraController.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/display/QORVisual.h"
#include "qorkit/runtime/ClassRegistry.h"
#include "qorkit/text/IFont.h"

#include <algorithm>
#include <memory>

namespace kq3::world::objects {

using kqcore::phonics::BaseView;
using qorkit::QORAnimator;
using qorkit::Ref;
using qorkit::geom::QORVector2D;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<KnowledgeTree>(KnowledgeTree::kClassName,
                                                                   kqcore::world::WorldObject::kClassName)
                          .factory());

namespace {
std::string narration(const char* file) { return std::string(KnowledgeTree::NARR_ASSETS) + file; }

// Views may be null here, either because a GPC has no demo word or because the index is past the
// end; fade and say then do nothing.
void fade(BaseView* view, double alpha) {
    if (view) view->set_alpha(alpha);
}
void say(BaseView* view) {
    if (view) view->say(false);
}
}  // namespace

KnowledgeTree::KnowledgeTree() = default;
KnowledgeTree::~KnowledgeTree() = default;

void KnowledgeTree::init() {
    WorldObject::init(nullptr);
    // Adds a visual if the base class made none, as the lines below need one.
    if (!visual) add(qorkit::make<qorkit::display::QORVisual>().get());
    visual->setAsset(qorkit::assets::QORAssets::getGraphic(std::string(CLIP), std::string("level_cache")));
    visual->set_anchor(6);
    addAttribute(DIRECTLY_ACTIVATABLE);
}

// May be called again on the same tree: the old views are killed before the lists are emptied, so
// none is left showing.
void KnowledgeTree::init(const GPC& knownGPC, const std::vector<GPC>& newGPCs, bool introLong) {
    for (const Ref<BaseView>& v : gpcs)
        if (v) v->kill();
    for (const Ref<BaseView>& v : words)
        if (v) v->kill();
    longIntro = introLong;
    gpcs.clear();
    words.clear();
    std::vector<GPC> list;
    if (knownGPC) list.push_back(knownGPC);
    for (const GPC& gpc : newGPCs)
        if (gpc) list.push_back(gpc);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first sign stands at -178 and the second one large separation higher. From the third
        // on, the small separation is multiplied by the index, counting from the first sign, not
        // from the second.
        const double y = -178.0 - static_cast<double>(i) * (i < 2 ? SIGN_SEPARATION_LARGE : SIGN_SEPARATION_SMALL);
        auto sign = qorkit::make<BaseView>(list[i], BaseView::CONTENT_TEXT, nullptr, nullptr, 40);
        sign->setPosition(0, y);
        sign->set_alpha(0);
        gpcs.push_back(sign);
        add(sign.get());
        Ref<kqcore::phonics::WordData> word = list[i]->demoWord.lock();
        const std::size_t length = word && word->get_text() ? word->get_text()->size() : 0;
        Ref<BaseView> wordView;
        if (word) {
            // A long word gets the smaller size: "rainbow" with 7 letters keeps 40, "elephant"
            // with 8 gets 30.
            wordView = qorkit::make<BaseView>(word, BaseView::CONTENT_TEXT, nullptr, nullptr, length > 7 ? 30 : 40);
            wordView->setPosition(0, y);
            wordView->set_alpha(0);
            add(wordView.get());
        }
        // Pushed even when null, so that a word keeps the same index as its sign.
        words.push_back(wordView);
    }
    // Every new GPC is introduced (a known GPC alone has none to introduce).
    const int newCount = static_cast<int>(gpcs.size()) - (knownGPC ? 1 : 0);
    // Counts the repeats after the block's first pass: a known GPC and three new ones give 3 - 1 =
    // 2 repeats, so three passes.
    numberOfExtraGPCs = std::max(0, newCount - 1);
}

void KnowledgeTree::introduceGPCs(kqcore::world::CameraController* cameraController, qorkit::Func<void()> onComplete) {
    Ref<KnowledgeTree> self(this);
    Ref<kqcore::world::CameraController> camera(cameraController);
    // The steps run after this method has returned, so the index is shared on the heap, and self
    // and camera are held by reference until the script lets go of them.
    auto k = std::make_shared<std::size_t>(0);
    auto sign = [self, k] { return *k < self->gpcs.size() ? self->gpcs[*k].get() : nullptr; };
    auto word = [self, k] { return *k < self->words.size() ? self->words[*k].get() : nullptr; };
    // The first entry is covered by the steps before the block, so a tree with a single sign skips
    // the block.
    const bool anyNew = gpcs.size() > 1;
    auto script = qorkit::make<qorkit::QORScript>();
    if (longIntro) script->playSound(narration("narr_FoundAKnowledgeTree.wav"));
    script->exec([self, camera] {
              self->busy = true;
              if (self->visual) self->visual->play("popup1");
              if (camera) {
                  camera->setPosition(QORVector2D(self->get_position().x, self->get_position().y - 150), 1);
                  camera->setZoom(1.5, 0.5);
              }
          })
        .wait()
        .playSound(narration("narr_YouAlreadyKnowThat.wav"))
        .wait()
        .exec([self, sign] {
            if (self->visual) self->visual->play("popup2");
            say(sign());
        })
        .wait(1)
        .playSound(narration("narr_CanLookLikeThis.wav"))
        .wait()
        .exec([sign] {
            kqcore::Audio::collect();
            QORAnimator::start(0.5, std::nullopt, QORAnimator::EASE_IN_OUT);
            fade(sign(), 1);
            QORAnimator::end();
        })
        .wait(0.5)
        .playSound(narration("narr_AsIn.wav"))
        .wait()
        .exec([sign, word] {
            // Both fades share one animation, so the word appears as the sign goes.
            QORAnimator::start(0.5, std::nullopt, QORAnimator::EASE_IN_OUT);
            fade(sign(), 0);
            fade(word(), 1);
            QORAnimator::end();
            say(word());
        })
        .wait(1);
    if (anyNew) {
        // The index moves on at the start of each pass, so the first pass shows entry 1 and every
        // repeat the next one.
        script->label("nextGPC")
            .exec([k] { ++*k; })
            .playSound(narration("narr_ItCanAlsoLookLikeThis.wav"))
            .wait()
            .exec([self, camera, k, sign] {
                // Climbs from the camera's present height, so the rise adds up with every pass,
                // while x stays on the tree.
                if (camera) camera->setPosition(QORVector2D(self->get_position().x, camera->get_position().y - SIGN_SEPARATION_SMALL), 1);
                // popup1 and popup2 belong to the first entry, so entry 1 plays popup3 and entry 2
                // popup4, held at LAST_POPUP for a longer list.
                const int popup = std::min(static_cast<int>(*k) + 2, LAST_POPUP);
                if (self->visual) self->visual->play("popup" + std::to_string(popup));
                kqcore::Audio::collect();
                QORAnimator::start(0.5, std::nullopt, QORAnimator::EASE_OUT);
                fade(sign(), 1);
                QORAnimator::end();
                // A second, shorter animation of its own, so the word's move doesn't take the half
                // second of the sign's fade.
                QORAnimator::start(0.1, std::nullopt, QORAnimator::EASE_LINEAR);
                // The third sign stands close above the second: the second word makes room.
                if (*k == 2 && self->words.size() > 1 && self->words[1])
                    self->words[1]->setPosition(self->words[1]->get_position().x, self->words[1]->get_position().y + 34);
                QORAnimator::end();
            })
            .wait(0.5)
            .exec([sign] { say(sign()); })
            .wait(0.5)
            .playSound(narration("narr_AsIn.wav"))
            .wait()
            .exec([sign, word] {
                QORAnimator::start(0.5, std::nullopt, QORAnimator::EASE_IN_OUT);
                fade(sign(), 0);
                fade(word(), 1);
                QORAnimator::end();
            })
            .wait(0.5)
            .exec([word] { say(word()); })
            .wait(1);
        // With one new GPC the count is 0 and the single pass is enough.
        if (numberOfExtraGPCs > 0) script->repeat(numberOfExtraGPCs, "nextGPC");
    }
    // Spoken whether or not there were new GPCs. The step after it restores the zoom and clears
    // busy, which has been set since the script's first step.
    script->playSound(narration("narr_UseKnowledgeToFindSpellbook.wav"))
        .wait()
        .exec([self, camera] {
            if (camera) camera->setZoom(1, 0.5);
            kqcore::Audio::good();
            self->busy = false;
        });
    run(script, std::move(onComplete));
}

}  // namespace kq3::world::objects
