// Asset globs from outside text (data files name them): the glob's expression must compile or be
// refused with the readers' error, and is matched against bundle paths of every shape.
#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Error.h"
#include "qorkit/runtime/Regex.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using qorkit::assets::QORAssets;
    static const char* const paths[] = {"a.json", "kq1/data/maps/island.json", "kqcore/assets/sfx/sfx_pop.ogg",
                                        "x/y/z/w.png", ".hidden", "dir/", "a b/c(d).txt"};
    const std::string glob(reinterpret_cast<const char*>(data), size);
    try {
        qorkit::Regex regex(QORAssets::globToRegex(glob));
        for (const char* path : paths) (void)regex.match(path);
    } catch (const qorkit::Error&) {
    }
    (void)QORAssets::isBundlePath(glob);
    return 0;
}
