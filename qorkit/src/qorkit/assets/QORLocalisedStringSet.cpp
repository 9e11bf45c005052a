/*
 * Turns language text files into one map of strings per language and answers lookups on it. The
 * constructor does the loading: it derives a language from each path, splits the text into lines,
 * takes the id in front of the first colon and stores the rest through addString. The list of
 * available languages comes from the paths alone, so supportsLanguage can be true for a language
 * for which getStrings returns null.
 */
#include "qorkit/assets/QORLocalisedStringSet.h"

#include "qorkit/assets/QORAssets.h"
#include "qorkit/helpers/QORFileUtils.h"
#include "qorkit/runtime/StringUtils.h"

#include <algorithm>
#include <set>

namespace qorkit::assets {

namespace {
bool isIdChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }
}  // namespace

std::string QORLocalisedStringSet::languageOf(const std::string& path) {
    const std::string base = helpers::QORFileUtils::removeExtension(helpers::QORFileUtils::getFilename(path));
    // Only the first "_" splits: the base name "texts_pt_BR" gives "pt_BR", while "en" is returned
    // whole.
    const std::size_t underscore = base.find('_');
    return underscore == std::string::npos ? base : base.substr(underscore + 1);
}

QORLocalisedStringSet::QORLocalisedStringSet(const std::vector<std::string>& paths,
                                             const std::optional<std::string>& onlyLanguage) {
    std::set<std::string> languages;
    for (const std::string& path : paths) {
        const std::string language = languageOf(path);
        languages.insert(language);
        if (onlyLanguage && *onlyLanguage != language) continue;
        // A file without text counts as empty: it adds no strings, but its language stays listed.
        const std::string text = QORAssets::getText(path).value_or("");
        for (const std::string& line : StringUtils::split(text, "\n")) {
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            // The colon is passed along because getLabel looks for an id that ends right before
            // one. "TITLE: Start: now" gives the id TITLE and the value "Start: now".
            const std::optional<std::string> id = getLabel(line.substr(0, colon + 1));
            if (!id) continue;
            // Trimming comes first, so a line feed written as "\n" at the very end of a text is
            // kept.
            const std::string value = StringUtils::replace(StringUtils::trim(line.substr(colon + 1)), "\\n", "\n");
            addString(*id, value, language);
        }
    }
    availableLocalisations.assign(languages.begin(), languages.end());
}

void QORLocalisedStringSet::addString(const std::string& id, const std::string& text, const std::string& language) {
    // A later definition of the same id replaces the earlier one.
    _stringsByLanguage[language][id] = text;
}

std::optional<std::string> QORLocalisedStringSet::getLabel(const std::string& line) {
    // The first ":" preceded by an id character ends the id: the run of id characters before it.
    for (std::size_t colon = line.find(':'); colon != std::string::npos; colon = line.find(':', colon + 1)) {
        std::size_t start = colon;
        while (start > 0 && isIdChar(line[start - 1])) --start;
        // A colon with no id character before it is passed over: "12 : B2: x" gives "B2".
        if (start < colon) return line.substr(start, colon - start);
    }
    return std::nullopt;
}

bool QORLocalisedStringSet::supportsLanguage(const std::string& language) const {
    return std::find(availableLocalisations.begin(), availableLocalisations.end(), language) !=
           availableLocalisations.end();
}

const QORLocalisedStringSet::Strings* QORLocalisedStringSet::getStrings(const std::string& language) const {
    auto it = _stringsByLanguage.find(language);
    return it == _stringsByLanguage.end() ? nullptr : &it->second;
}

}  // namespace qorkit::assets
