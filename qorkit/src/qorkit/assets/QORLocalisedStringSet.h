// User-visible texts per language, read from one plain-text file per language: the language is the
// file's base name after its first "_" (all of it without one); each line "ID: text" defines a string
// (ids of A-Z, 0-9 and "_"; "\n" in the text becomes a line feed).
#pragma once

#include "qorkit/runtime/Ref.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qorkit::assets {

class QORLocalisedStringSet : public RefCounted {
public:
    using Strings = std::unordered_map<std::string, std::string>;

    // Files of other languages than `onlyLanguage` are listed but not read.
    explicit QORLocalisedStringSet(const std::vector<std::string>& paths,
                                   const std::optional<std::string>& onlyLanguage = std::nullopt);

    void addString(const std::string& id, const std::string& text, const std::string& language);
    static std::optional<std::string> getLabel(const std::string& line);
    bool supportsLanguage(const std::string& language) const;
    // Null when nothing was read for the language.
    const Strings* getStrings(const std::string& language) const;
    static std::string languageOf(const std::string& path);

    std::unordered_map<std::string, Strings> _stringsByLanguage;
    std::vector<std::string> availableLocalisations;
};

}  // namespace qorkit::assets
