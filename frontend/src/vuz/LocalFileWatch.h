// What the game last read or wrote of each local file, so that a file another hand changed since
// (a backup put back, the folder swapped for a copy) is never written over unseen. The file layer
// notes every read and write; a writer asks before it writes.
#pragma once

#include <string>

namespace vuz {

class LocalFileWatch {
public:
    // After a read, a write or a removal: the file as it is now is the game's own.
    static void noteSeen(const std::string& path);
    // A file is at `path` that is not the one the game last read or wrote there (nothing known of
    // a path never read or written; a file gone since is no change: nothing of it can be lost).
    static bool changedUnseen(const std::string& path);
    // changedUnseen, and the file was the same at the last call for it: another hand's copy has
    // ended, rather than being written right now.
    static bool changedAndSettled(const std::string& path);
};

}  // namespace vuz
