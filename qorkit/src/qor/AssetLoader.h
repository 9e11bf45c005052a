// Loads a batch of assets whose loading may finish later, a few at a time, reporting progress, each
// loaded asset, completion and failure. Each asset comes with a load function chosen by file
// extension; static glob rules filter a map of path to bytes (such as an asset pack gives) first.
#pragma once

#include "nme/utils/ByteArray.h"
#include "qorkit/assets/IAsset.h"
#include "qorkit/runtime/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qorkit {
class Regex;
}

namespace qor {

using qorkit::Ref;
using qorkit::RefCounted;

class AssetLoader : public RefCounted {
public:
    using Bytes = Ref<nme::utils::ByteArray>;
    // Loaded assets are reported with the object the load function returned.
    using OnLoaded = std::function<void(const Ref<RefCounted>& asset)>;
    using OnError = std::function<void()>;
    // Returns an object that implements qorkit::assets::IAsset; may call onLoaded before returning.
    using LoadFunc = std::function<Ref<RefCounted>(const std::string& path, const Bytes& bytes, OnLoaded onLoaded,
                                                   OnError onError)>;
    using LoadFuncs = std::map<std::string, LoadFunc>;

    struct Record {
        LoadFunc loadFunc;
        Bytes bytes;
        Ref<RefCounted> asset;
        std::string path;
    };
    struct Rule {
        std::shared_ptr<qorkit::Regex> pattern;
        bool negate = false;
    };

    explicit AssetLoader(std::optional<LoadFuncs> loadFuncsByExt = std::nullopt);

    bool add(const std::string& path, Bytes bytes = nullptr, LoadFunc loadFunc = nullptr);
    void start() { update(); }
    void update();
    void cancel() { _loadState = 3; }
    void assetLoaded(const Ref<RefCounted>& asset);
    // Runs a walk. A load that fails before its load function returns would restart itself in a
    // nested walk without end, so that walk is run once the current one has finished instead.
    void assetErrored();

    bool get_complete() const { return _loadState == 1; }
    bool get_error() const { return _loadState == 2; }
    bool get_cancelled() const { return _loadState == 3; }

    static std::string globToRegex(const std::string& glob);
    static Rule getRuleForGlob(const std::string& glob, bool negate);
    static std::vector<Rule> getRulesForGlobs(const std::vector<std::string>* globs,
                                              const std::vector<std::string>* excludeGlobs = nullptr);
    static LoadFunc getLoadFuncForPath(const std::string& path, const LoadFuncs* loadFuncsByExt);
    static bool pathConformsToRules(const std::string& path, const std::vector<Rule>* rules);
    template <class V>
    static std::map<std::string, V> filterValuesByPathForRules(const std::map<std::string, V>& valuesByPath,
                                                               const std::vector<Rule>* rules) {
        std::map<std::string, V> out;
        for (const auto& [path, value] : valuesByPath)
            if (pathConformsToRules(path, rules)) out.emplace(path, value);
        return out;
    }
    static Ref<AssetLoader> fromBytes(const std::map<std::string, Bytes>& bytesByPath, const std::string& name,
                                      const LoadFuncs& loadFuncsByExt);

    int maxSyncLoads = 5;
    std::optional<std::string> name;
    bool autoUpdate = true;
    int loadedCount = 0;
    std::vector<Record> assets;
    std::optional<LoadFuncs> loadFuncsByExt;
    int _loadState = 0;
    std::function<void(AssetLoader&)> onComplete;
    std::function<void(AssetLoader&, const Record&)> onAssetLoaded;
    std::function<void(AssetLoader&, double)> onProgress;
    std::function<void(AssetLoader&, const std::string&)> onError;
    std::optional<std::string> _currentLoadPath;
    bool _walkAgain = false;
};

}  // namespace qor
