// How the asset layer reaches the bundle: the file list and typed reads by bundle-relative id.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nme/utils/ByteArray.h"
#include "qorkit/runtime/Dynamic.h"

namespace nme::media {
class Sound;
}

namespace qorkit::sys::flash {
class Bitmap;
}

namespace qorkit::sys {

class Assets {
public:
    using Progress = std::function<void(double)>;
    using Complete = std::function<void()>;

    virtual ~Assets() = default;
    virtual const std::vector<std::string>& getFileList() = 0;
    virtual bool fileExists(const std::string& path) = 0;
    // The paths of getFileList() under one folder ("" for all) whose file names end with `ending`
    // (which holds no "/"), in the same order. A platform that can read one folder alone overrides it, so a glob does not walk the
    // rest of the bundle.
    virtual std::vector<std::string> getFileListUnder(const std::string& folder, std::string_view ending) {
        const std::string prefix = folder.empty() ? folder : folder + "/";
        std::vector<std::string> out;
        for (const std::string& path : getFileList())
            if (path.compare(0, prefix.size(), prefix) == 0 && path.size() >= ending.size() &&
                path.compare(path.size() - ending.size(), ending.size(), ending) == 0)
                out.push_back(path);
        return out;
    }
    virtual void clearFileListCache() = 0;
    virtual Ref<nme::utils::ByteArray> getBytes(const std::string& path) = 0;
    virtual Ref<flash::Bitmap> getBitmap(const std::string& path) = 0;
    virtual std::optional<std::string> getText(const std::string& path) = 0;
    virtual Ref<nme::media::Sound> getSound(const std::string& path) = 0;
    virtual void loadAssets(const std::vector<std::string>& list, Progress onProgress, Complete onComplete,
                            const Dynamic& options) = 0;
};

}  // namespace qorkit::sys
