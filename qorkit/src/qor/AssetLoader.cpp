/*
 * Queues path-and-bytes records, starts their loads a limited number at a time and reports
 * progress, completion or failure through callbacks. Each update() walks the records from the
 * start, launching those without an asset and polling the rest, so loading advances only when
 * update() is called again, by the owner or, with autoUpdate, by the load callbacks. _loadState
 * leaves 0 once, for 1 (complete) or 2 (failed), and later walks do nothing. _currentLoadPath is
 * set only while a load function runs, which lets the callbacks tell an immediate result from a
 * later one.
 */
#include "qor/AssetLoader.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/runtime/Regex.h"

namespace qor {

namespace {

// A path without a dot is returned whole, so "README" is looked up as "README".
std::string extensionOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

qorkit::assets::IAsset* assetOf(const Ref<RefCounted>& asset) {
    return dynamic_cast<qorkit::assets::IAsset*>(asset.get());
}

}  // namespace

AssetLoader::AssetLoader(std::optional<LoadFuncs> funcs) : loadFuncsByExt(std::move(funcs)) {}

// An explicit loadFunc wins over the extension table; with neither, nothing is queued and the
// result is false.
bool AssetLoader::add(const std::string& path, Bytes bytes, LoadFunc loadFunc) {
    if (!loadFunc) loadFunc = getLoadFuncForPath(path, loadFuncsByExt ? &*loadFuncsByExt : nullptr);
    if (!loadFunc) return false;
    assets.push_back(Record{std::move(loadFunc), std::move(bytes), nullptr, path});
    return true;
}

void AssetLoader::update() {
    if (_loadState != 0) return;
    // Callbacks held by assets must not keep their loader alive.
    qorkit::Weak<AssetLoader> self(this);
    const std::size_t total = assets.size();
    std::size_t finished = 0;
    int pending = 0;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        if (!assets[i].asset) {
            _currentLoadPath = assets[i].path;
            OnLoaded loaded = [self](const Ref<RefCounted>& asset) {
                if (Ref<AssetLoader> loader = self.lock()) loader->assetLoaded(asset);
            };
            OnError errored = autoUpdate ? OnError([self] {
                if (Ref<AssetLoader> loader = self.lock()) loader->assetErrored();
            })
                                         : OnError();
            // Copied because the load function may add records, and growth of the vector would
            // invalidate a reference into it.
            const Record record = assets[i];
            Ref<RefCounted> asset = record.loadFunc(record.path, record.bytes, loaded, errored);
            assets[i].asset = asset;
            _currentLoadPath.reset();
            // Started in this walk: finished only when already loaded; a load that failed at once
            // is seen as failed by the next walk.
            qorkit::assets::IAsset* started = assetOf(assets[i].asset);
            if (started && started->get_loaded()) ++finished;
            else ++pending;
        } else {
            qorkit::assets::IAsset* a = assetOf(assets[i].asset);
            // With onError set, the first failure ends the whole load. Without it, a failed asset
            // counts as finished, so the others can still complete.
            const bool failed = a && a->get_error();
            if (failed && onError) {
                _loadState = 2;
                onError(*this, assets[i].path);
                return;
            }
            if (failed || (a && a->get_loaded())) ++finished;
            else ++pending;
        }
        // Loads pending from earlier walks count too. With a limit of 2, records 0 and 1 start
        // first; record 2 starts in the walk that finds one of them finished.
        if (pending >= maxSyncLoads) break;
    }
    // A callback during the walk may have re-entered update() and settled the load; going on could
    // report completion twice.
    if (_loadState != 0) return;
    // The callbacks below may release the last other reference to this loader.
    Ref<AssetLoader> keep(this);
    // An empty queue completes on its first update.
    if (finished == total) {
        _loadState = 1;
        if (onComplete) onComplete(*this);
    } else if (int(finished) != loadedCount && onProgress) {
        // Progress is reported only when the count changes, such as 3 of 4 giving 0.75; the last
        // step goes to onComplete instead.
        loadedCount = int(finished);
        onProgress(*this, double(finished) / double(total));
    }
    if (_walkAgain) {
        _walkAgain = false;
        update();
    }
}

// During a load call the record has no asset yet, so an immediate walk would start the same load
// again. The walk is postponed until the current one ends.
void AssetLoader::assetErrored() {
    if (_currentLoadPath) _walkAgain = true;
    else update();
}

void AssetLoader::assetLoaded(const Ref<RefCounted>& asset) {
    if (autoUpdate && !_currentLoadPath) update();
    if (!onAssetLoaded) return;
    for (Record& record : assets) {
        // An immediate result arrives before update() has stored it, so the record is found by
        // path and filled in for the callback.
        if (_currentLoadPath && !record.asset && record.path == *_currentLoadPath) record.asset = asset;
        if (record.asset == asset) {
            onAssetLoaded(*this, record);
            return;
        }
    }
}

std::string AssetLoader::globToRegex(const std::string& glob) { return qorkit::assets::QORAssets::globToRegex(glob); }

AssetLoader::Rule AssetLoader::getRuleForGlob(const std::string& glob, bool negate) {
    return Rule{std::make_shared<qorkit::Regex>(globToRegex(glob)), negate};
}

// Includes must precede excludes, because pathConformsToRules skips an exclude until some include
// has matched.
std::vector<AssetLoader::Rule> AssetLoader::getRulesForGlobs(const std::vector<std::string>* globs,
                                                             const std::vector<std::string>* excludeGlobs) {
    std::vector<Rule> rules;
    if (globs)
        for (const std::string& g : *globs) rules.push_back(getRuleForGlob(g, false));
    if (excludeGlobs)
        for (const std::string& g : *excludeGlobs) rules.push_back(getRuleForGlob(g, true));
    return rules;
}

AssetLoader::LoadFunc AssetLoader::getLoadFuncForPath(const std::string& path, const LoadFuncs* funcs) {
    if (!funcs) return nullptr;
    auto it = funcs->find(extensionOf(path));
    return it == funcs->end() ? nullptr : it->second;
}

bool AssetLoader::pathConformsToRules(const std::string& path, const std::vector<Rule>* rules) {
    if (!rules || rules->empty()) return true;
    bool included = false;
    for (const Rule& rule : *rules) {
        // Only a rule that could change the outcome is tested: includes until one matches,
        // excludes after that. A path matching an include and a later exclude is rejected, and
        // excludes alone admit nothing.
        if (included != rule.negate) continue;
        if (rule.pattern->match(path)) {
            if (rule.negate) return false;
            included = true;
        }
    }
    return included;
}

// Paths whose extension has no load function are left out. Nothing starts until the caller runs
// update().
Ref<AssetLoader> AssetLoader::fromBytes(const std::map<std::string, Bytes>& bytesByPath, const std::string& name,
                                        const LoadFuncs& funcs) {
    Ref<AssetLoader> loader = qorkit::make<AssetLoader>();
    for (const auto& [path, bytes] : bytesByPath)
        if (LoadFunc f = getLoadFuncForPath(path, &funcs)) loader->add(path, bytes, f);
    loader->autoUpdate = true;
    loader->name = name;
    return loader;
}

}  // namespace qor
