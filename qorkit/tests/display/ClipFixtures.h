// A small clip library made in code: one atlas (a 32 × 16 texture, red left half, blue right half,
// with a green stripe), two atlas shapes, a nested two-frame clip, and a main clip with labels,
// colour updates, one asset on two layers, a stop and a goto.
#pragma once

#include "DisplayFixtures.h"

#include "qorkit/assets/QORAssets.h"

#include <string>

namespace fixtures {

inline const char* kLibraryPath = "lib/clips.json";

inline std::string clipLibraryJson() {
    return R"({"library": {
  "atlases": [{"file": "clips.png", "elements": [
      {"name": "red", "rect": [0, 0, 16, 16]}, {"name": "blue", "rect": [16, 0, 16, 16], "offset": [-8, -8]}]}],
  "shapes": [{"cid": 1, "atlas_id": 0, "rect_id": 0}, {"cid": 2, "atlas_id": 0, "rect_id": 1},
             {"cid": 3, "atlas_id": 4, "rect_id": 0}],
  "clips": [
    {"cid": 10, "class_name": "game.Spinner", "frames": [
        {"id": 0, "updates": [{"depth": 1, "cid": 2}]},
        {"id": 1, "updates": [{"depth": 1, "transform": [0, 1, -1, 0, 0, 0]}]}]},
    {"cid": 20, "class_name": "game.Main", "frame_count": 6, "frames": [
        {"id": 0, "label": "intro", "updates": [
            {"depth": 1, "cid": 1, "transform": [1, 0, 0, 1, 4, 4]},
            {"depth": 2, "cid": 10, "transform": [2, 0, 0, 2, 60, 24]}]},
        {"id": 2, "label": "loop", "updates": [
            {"depth": 1, "alpha": 0.5},
            {"depth": 3, "cid": 1, "transform": [1, 0, 0, 1, 24, 4], "color": [0, 0, 0, 1, 0, 255, 0, 0]}]},
        {"id": 4, "actions": ["stop"]},
        {"id": 5, "actions": ["goto:0"], "updates": [{"depth": 3, "cid": -1}]}]}
  ]}})";
}

inline std::vector<uint8_t> clipTexture() {
    return png(32, 16, [](int x, int y) -> uint32_t {
        if (y >= 6 && y < 10) return 0xFF00C000;
        return x < 16 ? 0xFFE01010 : 0xFF1010E0;
    });
}

// Serves the library and its texture through the asset reader.
inline void serveClipLibrary() {
    const std::string json = clipLibraryJson();
    const std::vector<uint8_t> tex = clipTexture();
    qorkit::assets::QORAssets::setByteReader(
        [json, tex](const std::string& path) -> std::optional<std::vector<uint8_t>> {
            if (path == kLibraryPath) return std::vector<uint8_t>(json.begin(), json.end());
            if (path == "lib/clips.png") return tex;
            return std::nullopt;
        });
}

}  // namespace fixtures
