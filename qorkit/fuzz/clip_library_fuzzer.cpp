// Clip-library JSON from outside bytes: read the library, then make and play every clip it holds
// (timelines, gotos and nested clips come from the input), without textures.
#include "qorkit/assets/QORAssetLibrary.h"
#include "qorkit/assets/QORAssetLibraryData.h"
#include "qorkit/display/QORClip.h"
#include "qorkit/runtime/Error.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace qorkit;
    try {
        const Dynamic json = Dynamic::parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
        Ref<assets::QORAssetLibraryData> lib = make<assets::QORAssetLibraryData>(json, "fuzz/lib.json");
        Ref<assets::QORAssetLibrary> library = make<assets::QORAssetLibrary>(
            lib, [](const std::string&) { return Ref<RefCounted>(); });
        for (const auto& [cid, def] : lib->_assetsByID) {
            Ref<display::QORClip> clip = cast<display::QORClip>(library->getId(cid));
            if (!clip) continue;
            for (int i = 0; i < 40; ++i) clip->update(1.0 / 30);
            clip->set_frame(0);
            clip->update(1.0 / 30);
            clip->dispose();
        }
    } catch (const Error&) {
    }
    return 0;
}
