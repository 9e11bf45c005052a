// The asset manager's localised strings: the current language, its strings and localised paths.
#include "qorkit/assets/QORAssets.h"
#include "qorkit/assets/QORAssetsState.h"
#include "qorkit/helpers/QORFileUtils.h"

namespace qorkit::assets {

// The reference is writable; setting it changes what localisePath returns but leaves the strings
// used by getString as they were.
std::optional<std::string>& QORAssets::_assetLanguage() { return assetsState().assetLanguage; }

void QORAssets::loadStrings(const std::vector<std::string>& paths, const std::string& language,
                            const std::string& defaultLanguage) {
    AssetsState& s = assetsState();
    s.localisedStrings = make<QORLocalisedStringSet>(paths);
    // The default language is taken without asking whether the set supports it.
    s.assetLanguage = s.localisedStrings->supportsLanguage(language) ? language : defaultLanguage;
    // This plain pointer owns nothing, so it is fetched anew whenever the set is replaced. If it
    // is null, getString finds no string for any id.
    s.strings = s.localisedStrings->getStrings(*s.assetLanguage);
}

std::optional<std::string> QORAssets::getString(const std::string& id) {
    const auto* strings = assetsState().strings;
    if (!strings) return std::nullopt;
    auto it = strings->find(id);
    return it == strings->end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<std::string> QORAssets::localisePath(const std::string& path) {
    const std::optional<std::string>& language = _assetLanguage();
    // No language is set until loadStrings runs. With "fr", "title.png" becomes "title_fr.png";
    // whether such a file exists is not checked.
    if (!language) return std::nullopt;
    // A path without an extension gets the language suffix alone.
    const std::optional<std::string> ext = helpers::QORFileUtils::getExtension(path);
    return helpers::QORFileUtils::removeExtension(path) + "_" + *language + (ext ? "." + *ext : std::string());
}

}  // namespace qorkit::assets
