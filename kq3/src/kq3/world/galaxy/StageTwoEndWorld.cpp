/*
 * Replays the star chase of StageOneEndWorld with the princess as the goblin, then turns the
 * capture into a hiding game. playPostCapture leads into playBooksIntro, which brings in the
 * planets, hides both goblins and opens a book with the hint. From there update drives the game: a
 * click on her planet starts playBooksOutro, a click on another starts playSwitchGoblinsAround,
 * which shuffles them again. The outro shows the reward overlay, whose callback plays
 * playGoblinsLeave, and that completes the world. _princessPlanetIndex ties the planet, the hiding
 * place and the book page together.
 */
#include "kq3/world/galaxy/StageTwoEndWorld.h"

#include "kq3/world/critters/Prince.h"
#include "kq3/world/critters/Sage.h"
#include "kq3/world/galaxy/Planet.h"
#include "kq3/world/galaxy/PlanetData.h"
#include "kq3/world/galaxy/Ship.h"
#include "kq3/world/objects/BookUI.h"
#include "kqcore/Audio.h"
#include "kqcore/Content.h"
#include "kqcore/Effects.h"
#include "kqcore/monster/MonsterData.h"
#include "kqcore/monster/MonsterPartData.h"
#include "kqcore/session/Save.h"
#include "kqcore/monster/MonsterVisual.h"
#include "kqcore/ui/Congratulations.h"
#include "kqcore/ui/Rainbow.h"
#include "kqcore/ui/UIConsts.h"
#include "kqcore/world/CameraController.h"
#include "nme/media/Sound.h"
#include "qorkit/QORAnimator.h"
#include "qorkit/QORScript.h"
#include "qorkit/QORScriptAnim.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/audio/QORAudio.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/runtime/ClassRegistry.h"

namespace kq3::world::galaxy {

using qorkit::Dynamic;
using qorkit::QORAnimator;
using qorkit::QORObject;
using qorkit::Ref;

QORKIT_REGISTER_CLASS(qorkit::ClassRegistry::define<StageTwoEndWorld>(StageTwoEndWorld::kClassName,
                                                                      StageOneEndWorld::kClassName)
                          .argsFactory([](const std::vector<Dynamic>& a) {
                              auto save = a.size() > 0 ? a[0].asRef<kqcore::session::Save>() : Ref<kqcore::session::Save>();
                              StageTwoEndWorld::PlanetList planets;
                              // Without an array as second argument the list stays empty, and init
                              // makes its planets from null data.
                              if (a.size() > 1 && a[1].isArray())
                                  for (std::size_t i = 0; i < a[1].size(); ++i) planets.push_back(a[1].get(i).asRef<PlanetData>());
                              return Ref<qorkit::RefCounted>(qorkit::make<StageTwoEndWorld>(save, planets));
                          }));

namespace {
std::string narration(const char* file) { return std::string(StageOneEndWorld::NARR_ASSETS) + file; }
}  // namespace

StageTwoEndWorld::StageTwoEndWorld() = default;
StageTwoEndWorld::~StageTwoEndWorld() = default;

void StageTwoEndWorld::init(const Ref<kqcore::session::Save>& save, const PlanetList& planets) {
    _winItems = {"space_helmet", "space_armour"};
    const std::string hint = "The Goblin Princess likes to hide.";
    // Page i describes planet i, as shuffleGoblins picks the page by the princess's planet index;
    // a change in the planet order needs the same change here.
    _magicBookData = {{hint, "She's behind the one with a dragon's tail outside."},
                      {hint, "She's behind the one with ghosts inside."},
                      {hint, "She's behind the one with a beak outside."}};
    // The base init ends by calling playIntro, which lands in this class's override. That override
    // therefore runs before the whip sound, the book and the planets below exist, and may use just
    // what the base has built, such as the ring, the goblins and the ship.
    StageOneEndWorld::init(save);
    _whipSFX = qorkit::assets::QORAssets::getSound(std::string(WHIP_SFX));
    _sage->setPosition(_width * 1.5, _height / 2);
    _magicBook = qorkit::make<objects::BookUI>();
    add(_magicBook.get());
    _magicBook->setPosition(_width / 2, 450);
    _magicBook->setScale(0.7, 0.7);
    _magicBook->set_alpha(0);
    _magicBook->set_zIndex(_ship->get_zIndex() + 1);
    for (int i = FIRST_HIDING_PLANET; i < FIRST_HIDING_PLANET + HIDING_PLANETS; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // A list that is too short gives a planet with null data instead of none, so _planets
        // still gets HIDING_PLANETS entries. The scripts name entries 0 to 2 directly.
        auto planet = qorkit::make<Planet>(k < planets.size() ? planets[k] : Ref<PlanetData>());
        add(planet.get());
        // Waits far above the view until playBooksIntro brings it down.
        planet->setPosition(0, -1.2 * _width);
        planet->set_discovered(true);
        _planets.push_back(planet);
        planet->set_zIndex(_princess->get_zIndex() + 10);
    }
    // She now stands above the book, whatever the loop gave the planets; playBooksIntro raises the
    // planets over her again before the hiding starts.
    _princess->set_zIndex(_magicBook->get_zIndex() + 10);
}

void StageTwoEndWorld::playIntro() {
    // The base init has already given the ring to the prince; this moves it to the princess, so
    // that updateGameplay chases her.
    startCapturingGoblin(_princess);
    playCutscene(goblinFliesInScript(_princess));
}

void StageTwoEndWorld::playPostCapture() { playBooksIntro(); }

void StageTwoEndWorld::update(double dt) {
    StageOneEndWorld::update(dt);
    qorkit::input::QORPointer* pointer = qorkit::input::QORInput::pointer();
    if (!pointer) return;
    // Planets are hit-tested in world coordinates, while the pointer reports a place in the
    // viewport.
    _cameraController->viewportToWorld(*pointer->position, _worldPointerPosition);
    bool over = false;
    for (const Ref<Planet>& planet : _planets) {
        if (!planet->hitTest(_worldPointerPosition)) continue;
        over = true;
        // Remembering the planet makes the growth and the pop happen on entry rather than in every
        // frame. Moving straight from one planet to another shrinks the old one here, since the
        // block after the loop needs a frame in which no planet is hit.
        if (planet != _lastPlanetPointerOver) {
            if (_lastPlanetPointerOver) _lastPlanetPointerOver->setScale(1, 1);
            _lastPlanetPointerOver = planet;
            planet->setScale(1.1, 1.1);
            kqcore::Audio::pop();
        }
        if (pointer->get_justDown()) {
            if (planet == _planets[static_cast<std::size_t>(_princessPlanetIndex)]) playBooksOutro();
            else playSwitchGoblinsAround();
        }
    }
    if (!over && _lastPlanetPointerOver) {
        _lastPlanetPointerOver->setScale(1, 1);
        kqcore::Audio::pop();
        _lastPlanetPointerOver = nullptr;
    }
}

void StageTwoEndWorld::swapPositions(QORObject& a, QORObject& b) {
    // A copy, not a reference: the next line overwrites a's position before b receives it.
    const qorkit::geom::QORVector2D at = a.get_position();
    a.setPosition(b.get_position().x, b.get_position().y);
    b.setPosition(at.x, at.y);
}

// Picks a new planet for the princess first and then one for the prince that differs from hers, so
// the two can't share a hiding place. With three planets and her at 2, she goes to 0 or 1; if that
// is 0, he gets 1 or 2, which may be where he already was. With fewer than two planets nothing
// happens.
void StageTwoEndWorld::shuffleGoblins() {
    const int n = static_cast<int>(_planets.size());
    if (n < 2) return;
    _princessPlanetIndex = nextIndex(_princessPlanetIndex, n);
    const int princeIndex = nextIndex(_princessPlanetIndex, n);
    const auto& her = _planets[static_cast<std::size_t>(_princessPlanetIndex)]->get_position();
    const auto& his = _planets[static_cast<std::size_t>(princeIndex)]->get_position();
    // Lasts 0.5, the same as the wait after this call in both scripts, so one hop is over when the
    // next begins.
    QORAnimator::start(0.5, 0, QORAnimator::EASE_IN_OUT);
    _princess->setPosition(her.x, her.y);
    _prince->setPosition(his.x, his.y);
    QORAnimator::end();
    qorkit::audio::QORAudio::play(_whipSFX, 1);
    _magicBook->clearPages();
    // The remainder keeps the page in range if there are more planets than pages.
    const auto& page = _magicBookData[static_cast<std::size_t>(_princessPlanetIndex) % _magicBookData.size()];
    _magicBook->addLeftText(page[0]);
    _magicBook->addRightText(page[1]);
}

void StageTwoEndWorld::playBooksIntro() {
    _sage->setPosition(_width * 1.5, _height / 2);
    _prince->setPosition(_sage->get_position().x, _sage->get_position().y);
    // nextIndex avoids the current value, so the first shuffle can send her to planet 0 or 1 but
    // not to 2.
    _princessPlanetIndex = 2;
    StageTwoEndWorld* self = this;  // cut-scenes run on this world and end with it
    auto script = qorkit::make<qorkit::QORScript>();
    script->targetObject(_princess)
        .animate(1)
        .position(_width / 2, _height / 2)
        .wait()
        .playSound(narration("narr_WellDoneMonster.wav"))
        .wait()
        .wait(0.2)
        .playSound(narration("narr_PrincessCaught.wav"))
        .wait()
        .targetObject(_sage)
        .animate(1)
        .position(_width * 0.7, _height * 0.3)
        .targetObject(_prince)
        .position(_width * 0.7, _height * 0.7)
        .wait()
        .animate(5)
        .targetObject(_planets[0])
        .position(_width * 0.2, _height * 0.25)
        .targetObject(_planets[1])
        .position(_width / 2, _height * 0.25)
        .targetObject(_planets[2])
        .position(_width * 0.8, _height * 0.25)
        .end()
        .playSound(narration("narr_HeresJessicaAndGoblinPrince.wav"))
        .wait()
        .playSound(narration("narr_LearningLotsOfOhNo.wav"))
        .wait(-1)
        .targetObject(_sage)
        .animate(1)
        .position(_width * 0.9, _height / 2)
        .wait(-1)
        .exec([self] { self->playRingEscape(self->_princess); })
        .label("loop")
        .animate(0.2)
        .exec([self] {
            self->swapPositions(*self->_prince, *self->_princess);
            qorkit::audio::QORAudio::play(self->_whipSFX, 1);
        })
        .exec([self] {
            // Reads her zIndex at this point because init raised it after the planets got theirs;
            // without this she could be drawn in front of the planet that hides her.
            for (const Ref<Planet>& p : self->_planets) p->set_zIndex(self->_princess->get_zIndex() + 10);
        })
        .wait()
        .repeat(5, "loop")
        .animate(0.2)
        .targetObject(_princess)
        .position(_width * 0.3, _height / 2)
        .targetObject(_prince)
        .position(_width * 0.7, _height / 2)
        .wait()
        .playSound(narration("narr_GoblinsMixedUp.wav"))
        .wait()
        .label("loop2")
        .exec([self] { self->shuffleGoblins(); })
        .wait(0.5)
        .repeat(2, "loop2");
    for (const char* file : {"narr_AndNowTheyAreHiding.wav", "narr_HowAreWeGoingToFindTheGoblinPrincess.wav",
                             "sage_Gibber01.wav", "narr_JessicaSaysIKnow.wav", "sage_Gibber02.wav", "narr_SageMagicBook.wav"})
        script->playSound(narration(file)).wait();
    script->targetObject(_magicBook)
        .position(_width / 2, 400)
        .exec([self] {
            kqcore::Effects::magicPuffOnObject(*self->_magicBook);
            self->_magicBook->set_alpha(1);
        })
        .wait(1)
        .exec([self] { self->_magicBook->setOpen(true, true); })
        .wait(1)
        .playSound(narration("narr_ReadTheMagicBookAnd.wav"))
        .wait()
        .playSound(narration("narr_GoblinHiding.wav"))
        .wait()
        .exec([] { kqcore::Audio::good(); });
    // No callback follows: the game goes on with the clicks handled in update.
    playCutscene(script);
}

// Closes the book before shuffling because shuffleGoblins rewrites its pages on every pass; the
// wait of 1 gives it time to shut, and it reopens on the hint for her final planet.
void StageTwoEndWorld::playSwitchGoblinsAround() {
    StageTwoEndWorld* self = this;  // cut-scenes run on this world and end with it
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(narration("narr_WhoopsThatsNotRight.wav"))
        .exec([self] { self->_magicBook->setOpen(false, true); })
        .wait(1)
        .label("loop2")
        .exec([self] { self->shuffleGoblins(); })
        .wait(0.5)
        .repeat(5, "loop2")
        .exec([self] { self->_magicBook->setOpen(true, true); })
        .wait(1)
        .playSound(narration("narr_GoblinHiding.wav"))
        .wait()
        .exec([] { kqcore::Audio::good(); });
    playCutscene(script);
}

void StageTwoEndWorld::playBooksOutro() {
    StageTwoEndWorld* self = this;  // cut-scenes run on this world and end with it
    auto script = qorkit::make<qorkit::QORScript>();
    // The planets drop to 1.25 heights, below the view, and so uncover the goblins before the cast
    // gathers.
    script->exec([self] {
              kqcore::Effects::magicFlashOnObject(*self->_magicBook, true);
              self->_magicBook->set_alpha(0);
          })
        .animate(1)
        .targetObject(_planets[0])
        .position(_width * 0.2, _height * 1.25)
        .targetObject(_planets[1])
        .position(_width / 2, _height * 1.25)
        .targetObject(_planets[2])
        .position(_width * 0.8, _height * 1.25)
        .end()
        .targetObject(_prince)
        .animate(1)
        .position(_width / 2, _height / 2)
        .targetObject(_sage)
        .position(_width * 0.7, _height * 0.3)
        .targetObject(_princess)
        .position(_width * 0.7, _height * 0.7)
        .wait()
        .playSound(std::string(NARR_FOUND_PRINCESS))
        .wait()
        .playSound(narration("narr_ImpressedAndCrownSummitQuest.wav"))
        .wait()
        .exec([self] {
            // The script ends here, and the story goes on with playGoblinsLeave when the overlay
            // calls back.
            self->presentFinalCongratulations(self->_save, self->_winItems, std::string(NARR_READER_REWARD),
                                              [self] { self->playGoblinsLeave(); });
        });
    playCutscene(script);
}

Ref<kqcore::ui::Congratulations> StageTwoEndWorld::presentFinalCongratulations(const Ref<kqcore::session::Save>& save,
                                                                              const std::vector<std::string>& items,
                                                                              const std::string& narrationPath,
                                                                              qorkit::Func<void()> onComplete) {
    auto overlay = qorkit::make<kqcore::ui::Congratulations>(save ? save->monster : Ref<kqcore::monster::MonsterData>());
    overlay->set_scrollRatio(0);
    overlay->set_zIndex(kqcore::ui::UIConsts::COVER_UI_ZINDEX);  // over the whole HUD, its notification too
    // This timeout and the script below run side by side. The script waits 3 first, so about 6
    // remain for the narration and the reward before the callback moves the story on. An empty
    // callback is skipped.
    overlay->addTimeout(9, [done = std::move(onComplete)] {
        if (done) done();
    });
    kqcore::ui::Congratulations* held = overlay.get();  // the script runs on the overlay and ends with it
    auto script = qorkit::make<qorkit::QORScript>();
    script->wait(3).playSound(narrationPath).wait().exec([save, items, held] {
        kqcore::Audio::collect();
        // Without a save the overlay still plays its sound but hands out nothing.
        if (!save) return;
        for (const std::string& id : items) {
            // The same id is looked up twice: as a part for the monster and as a plain record for
            // the inventory. If one lookup comes back empty, or the save has no monster, the other
            // still takes effect.
            if (auto part = kqcore::Content::get<kqcore::monster::MonsterPartData>(id); part && save->monster)
                save->monster->addPart(part);
            if (auto record = kqcore::Content::get<kqcore::data::BaseData>(id)) save->addToInventory(record, false, 1);
        }
        // Comes after the loop, so that the picture is refreshed with the parts just added.
        held->updateVisual(save->monster);
    });
    overlay->run(script);
    add(overlay.get());
    return overlay;
}

// Completes the world from the script's last step instead of a cutscene callback. The sage and the
// princess leave for 2 widths, past the right edge, while the prince stops in the middle for his
// own line and then follows.
void StageTwoEndWorld::playGoblinsLeave() {
    StageTwoEndWorld* self = this;  // cut-scenes run on this world and end with it
    auto script = qorkit::make<qorkit::QORScript>();
    script->playSound(narration("narr_JessicaTakesGoblinPrincessAway.wav"))
        .wait()
        .playSound(narration("narr_SoSheCanHelpHerRead.wav"))
        .wait()
        .targetObject(_sage)
        .animate(1)
        .position(_width * 2, _height / 2)
        .targetObject(_princess)
        .position(_width * 2, _height / 2)
        .targetObject(_prince)
        .position(_width / 2, _height / 2)
        .wait()
        .playSound(narration("narr_GoblinPrinceHappy.wav"))
        .wait()
        .animate(1)
        .targetObject(_prince)
        .position(_width * 2, _height / 2)
        .wait()
        .playSound(narration("narr_FreeToExploreUniverse.wav"))
        .wait()
        .exec([self] {
            self->setFlashEffectOn(true, true);
            self->completed();
        });
    playCutscene(script);
}

}  // namespace kq3::world::galaxy
