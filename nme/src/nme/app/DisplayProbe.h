// What the display list shows, for programs that drive the game from outside (window tests): every
// visible display object the program named (not Flash's "instanceN") with its bounds in window
// pixels, one per line as "NAME<TAB>CENTRE_X<TAB>CENTRE_Y<TAB>WIDTH<TAB>HEIGHT", the file replaced
// whole so a reader never meets half a list. Text visuals are named "text " and their text, so a test finds a letter's
// bubble as a child's eyes do.
#pragma once

#include <string>

namespace nme::display {
class DisplayObject;
}

namespace nme::app {

class DisplayProbe {
public:
    // The stage's place in the window: it is letter-boxed in a tall one.
    DisplayProbe(std::string path, int stageX, int stageY, int stageWidth, int stageHeight);

    // The listing of `root` (the stage) and everything under it that is shown: visible all the way
    // up, not fully transparent, with some area on the stage. Tabs and line breaks of a name are
    // spaces.
    std::string describe(const display::DisplayObject& root) const;
    // describe() into the file; false when it cannot be written.
    bool write(const display::DisplayObject& root) const;

private:
    std::string _path;
    int _stageX;
    int _stageY;
    int _stageWidth;
    int _stageHeight;
};

}  // namespace nme::app
