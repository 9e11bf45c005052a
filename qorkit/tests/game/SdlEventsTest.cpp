// Real SDL events, pushed into the window's queue, reach the engine's input through the stage.
#include <SDL.h>
#include <gtest/gtest.h>

#include "kqtest/GameStepper.h"
#include "qorkit/QORGame.h"
#include "qorkit/QORWorld.h"
#include "qorkit/input/QORInput.h"
#include "qorkit/input/QORKey.h"
#include "qorkit/input/QORKeyboard.h"
#include "qorkit/input/QORPointer.h"
#include "qorkit/input/QORTouch.h"
#include "qorkit/runtime/ResetHooks.h"
#include "qorkit/sys/flash/FlashAPI.h"

using namespace qorkit;

TEST(SdlEvents, KeysAndTheMouseArriveFromTheWindow) {
    ResetHooks::resetAll();
    {
        kqtest::GameStepper stepper(640, 480);
        auto game = make<QORGame>();
        game->set_world(make<QORWorld>());

        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = SDL_SCANCODE_A;
        ASSERT_EQ(SDL_PushEvent(&key), 1);
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.state = SDL_PRESSED;
        press.button.x = 320;
        press.button.y = 240;
        ASSERT_EQ(SDL_PushEvent(&press), 1);
        stepper.frame();

        EXPECT_TRUE(input::QORInput::keys()->isDown(input::QORKey::A));
        auto& pointer = *input::QORInput::pointer();
        EXPECT_TRUE(pointer.get_down());
        EXPECT_TRUE(pointer.active);
        const auto* toGame = input::QORInput::transform();
        EXPECT_DOUBLE_EQ(pointer.position->x, 320 * toGame->a + toGame->tx);
        EXPECT_EQ(input::QORInput::touches()->activeTouches, 1);  // the mouse stands in for touch 0
    }
    ResetHooks::resetAll();
}
