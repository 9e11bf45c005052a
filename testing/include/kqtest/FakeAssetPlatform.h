// An in-memory bundle served through the platform's asset interface: files by path (listed sorted),
// bitmaps decoded from PNG bytes, a new sound per existing ".ogg" file, and a log of every read.
#pragma once

#include "nme/display/BitmapData.h"
#include "nme/media/Sound.h"
#include "nme/utils/ByteArray.h"
#include "qorkit/assets/QORAssets.h"
#include "qorkit/sys/Assets.h"
#include "qorkit/sys/flash/Bitmap.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

namespace fake {

// Reads and fileExists look at the file map directly, but the listing is a cached copy: a file put
// after the first getFileList is readable at once and listed only after clearFileListCache.
class Platform : public qorkit::sys::Assets {
public:
    // Replaces an earlier file at the same path.
    void put(const std::string& path, const std::string& text) { files[path] = {text.begin(), text.end()}; }
    void put(const std::string& path, std::vector<uint8_t> bytes) { files[path] = std::move(bytes); }

    const std::vector<std::string>& getFileList() override {
        // Built on first use; the map's key order makes it sorted. Clearing the cache destroys the
        // vector, so a returned reference must not be kept past that.
        if (!_list) {
            _list.emplace();
            for (const auto& [path, bytes] : files) _list->push_back(path);
        }
        return *_list;
    }
    bool fileExists(const std::string& path) override { return files.count(path) != 0; }
    void clearFileListCache() override { _list.reset(); }
    qorkit::Ref<nme::utils::ByteArray> getBytes(const std::string& path) override {
        // Logged before the lookup, so a read of a missing path is recorded too.
        reads.push_back(path);
        auto it = files.find(path);
        return it == files.end() ? nullptr : qorkit::make<nme::utils::ByteArray>(it->second);
    }
    qorkit::Ref<qorkit::sys::flash::Bitmap> getBitmap(const std::string& path) override {
        reads.push_back(path);
        auto it = files.find(path);
        if (it == files.end()) return nullptr;
        auto data = nme::display::BitmapData::loadFromBytes(std::span<const uint8_t>(it->second));
        // Null for a missing file and also for bytes that did not decode.
        return data ? qorkit::sys::flash::Bitmap::fromFlashBitmapData(data) : nullptr;
    }
    std::optional<std::string> getText(const std::string& path) override {
        reads.push_back(path);
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return std::string(it->second.begin(), it->second.end());
    }
    qorkit::Ref<nme::media::Sound> getSound(const std::string& path) override {
        reads.push_back(path);
        // The stored bytes are not used; any existing path gives a fresh sound.
        return files.count(path) ? qorkit::make<nme::media::Sound>() : nullptr;
    }
    // Neither callback is called.
    void loadAssets(const std::vector<std::string>&, Progress, Complete, const qorkit::Dynamic&) override {}

    std::map<std::string, std::vector<uint8_t>> files;
    // In call order, repeats included; fileExists and getFileList add nothing.
    std::vector<std::string> reads;

private:
    std::optional<std::vector<std::string>> _list;
};

// Each test starts from a clean asset manager over its own platform.
class AssetsTest : public ::testing::Test {
protected:
    // The manager is global, so state left by an earlier test is dropped before it gets this
    // fixture's platform.
    void SetUp() override {
        qorkit::assets::QORAssets::_resetForTests();
        qorkit::assets::QORAssets::init(&platform, "/docs");
    }
    // Runs while platform still exists; the manager was given its address, and the member dies
    // with the fixture.
    void TearDown() override { qorkit::assets::QORAssets::_resetForTests(); }
    Platform platform;
};

}  // namespace fake
