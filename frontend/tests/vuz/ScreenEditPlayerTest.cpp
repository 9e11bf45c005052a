// The screen of one player, headed by the player's name: a name read from a file, of any length or
// in a script the font lacks, heads the panel within its width on at most two lines, never blank.
#include "ScreenFixture.h"

#include "qorkit/text/QORText.h"
#include "vuz/ScreenEditPlayer.h"

#include <gtest/gtest.h>

using namespace qorkit;
using vuz::ScreenEditPlayer;

namespace {

class ScreenEditPlayerTest : public screentest::ScreenFixture {};

TEST_F(ScreenEditPlayerTest, AnyNameHeadsThePanelWithinItsWidth) {
    std::string longName, spaced;
    for (int i = 0; i < 300; ++i) longName += char('a' + i % 26);
    for (int i = 0; i < 60; ++i) spaced += "Anna ";
    for (const std::string& name : {std::string("Ann"), longName, spaced, std::string("\u0645\u062D\u0645\u062F"),
                                    std::string("Mia \U0001F431")}) {
        const std::string head = name.substr(0, 24);
        Ref<kqui::Panel> panel = ScreenEditPlayer::_new(style, recorder(), Dynamic::object({{"name", name}}));
        text::QORText* title = nullptr;
        for (const auto& child : *panel->children)
            if ((title = dynamic_cast<text::QORText*>(child.get()))) break;
        ASSERT_TRUE(title) << head;
        const auto& lines = title->textVisual->lineMetrics;
        ASSERT_FALSE(lines.empty()) << head;
        EXPECT_LE(lines.size(), std::size_t(ScreenEditPlayer::NAME_LINES)) << head;
        for (const auto& line : lines) {
            EXPECT_FALSE(line->string.empty()) << head;
            EXPECT_LE(line->width, panel->get_columnWidth()) << head << ": " << line->string;
        }
        if (name == "Ann") {
            EXPECT_EQ(title->textVisual->text, std::optional<std::string>("Ann"));
        }
    }
}

}  // namespace
