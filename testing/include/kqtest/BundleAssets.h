// The built bundle served through the platform's asset interface, for benchmarks that read it
// without a stage: the framework's asset table (no bitmaps or sounds). Run from the build directory
// after the `bundle` target, or set KQ_BUNDLE_DIR.
#pragma once

#include "nme/assets/Assets.h"
#include "nme/media/Sound.h"
#include "nme/utils/ByteArray.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/sys/Assets.h"
#include "qorkit/sys/flash/Bitmap.h"

#include <cstdlib>

namespace kqtest {

class BundleAssets : public qorkit::sys::Assets {
public:
    const std::vector<std::string>& getFileList() override { return nme::assets::Assets::list(); }
    bool fileExists(const std::string& path) override { return nme::assets::Assets::exists(path); }
    std::vector<std::string> getFileListUnder(const std::string& folder, std::string_view ending) override {
        return nme::assets::Assets::listUnder(folder, ending);
    }
    void clearFileListCache() override { nme::assets::Assets::clearCache(); }
    qorkit::Ref<nme::utils::ByteArray> getBytes(const std::string& path) override {
        return nme::assets::Assets::getBytes(path);
    }
    qorkit::Ref<qorkit::sys::flash::Bitmap> getBitmap(const std::string&) override { return nullptr; }
    std::optional<std::string> getText(const std::string& path) override { return nme::assets::Assets::getText(path); }
    qorkit::Ref<nme::media::Sound> getSound(const std::string&) override { return nullptr; }
    void loadAssets(const std::vector<std::string>&, Progress, Complete, const qorkit::Dynamic&) override {}

    // The one instance, installed as the asset manager's platform on first use.
    static BundleAssets& installed() {
        static BundleAssets platform;
        static const bool ready = [] {
            const char* dir = std::getenv("KQ_BUNDLE_DIR");
            nme::assets::Assets::setRoot(dir ? dir : KQ_BUILD_DIR "/bundle");
            qorkit::assets::QORAssets::init(&platform);
            return true;
        }();
        (void)ready;
        return platform;
    }
};

}  // namespace kqtest
