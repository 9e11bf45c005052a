// The texts of the three-edition front end: the editions' titles and descriptions and every text
// of the practice screens. The screens show exactly these and repeat no other wording.
#pragma once

namespace vuz {

// A holder of constants that cannot be instantiated. The short texts are constexpr with their
// values in the class, so rewording one recompiles whatever includes this header; the three long
// InfoMore texts are only declared here and can be reworded in KQ123Strings.cpp alone.
class KQ123Strings {
public:
    KQ123Strings() = delete;

    static constexpr const char* TitleChooseGame = "Choose Game";
    static constexpr const char* TitleKQ1 = "Pebble Path";
    static constexpr const char* InfoKQ1 = "For children just starting to learn letters and sounds.";
    // Const without constexpr, since a constexpr static member would need its value right here.
    static const char* const InfoMoreKQ1;
    static constexpr const char* TitleKQ2 = "Lantern Lane";
    static constexpr const char* InfoKQ2 =
        "For children who are confident with early letter-sound combinations and are starting to read sentences.";
    static const char* const InfoMoreKQ2;
    static constexpr const char* TitleKQ3 = "Summit Quest";
    static constexpr const char* InfoKQ3 =
        "For children who are confidently reading short sentences and know all of the basic letter-sound "
        "combinations.";
    static const char* const InfoMoreKQ3;
    static constexpr const char* InfoPracticeMode = "What sort of practice would you like to do?";
    static constexpr const char* Btn10MinuteAdventure = "10 Minute Adventure";
    static constexpr const char* BtnSingleMinigame = "Single Minigame";
    // The same words as TitleChooseGame in a constant of its own, so either can be reworded
    // without changing the other.
    static constexpr const char* TitleChooseMinigame = "Choose Game";
    static constexpr const char* InfoGPCGames = "Letter sound matching games";
    static constexpr const char* InfoWordGames = "Blending and segmenting games";
    static constexpr const char* BtnPlay = "Play!";
    // Singular for a choice of one letter-sound, with the plural below for several;
    // KQ123VuzWorld::transitionToPracticeGPCSelect tells the two cases apart by its single
    // argument.
    static constexpr const char* TitleChooseGPC = "Choose a letter-sound to practice";
    static constexpr const char* TitleChooseGPCs = "Choose letter-sounds to practice";
    static constexpr const char* TitleAdventureOptions = "Adventure Options";
    static constexpr const char* BtnQuickPlay = "Quick play!";
    static constexpr const char* BtnChooseGPCs = "Choose letter-sounds";
    static constexpr const char* BtnChooseGPCSet = "Choose a set of letter-sounds";
};

}  // namespace vuz
