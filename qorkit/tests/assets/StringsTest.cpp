#include "kqtest/FakeAssetPlatform.h"

#include "qorkit/assets/QORLocalisedStringSet.h"

#include <gtest/gtest.h>

using namespace qorkit;
using assets::QORAssets;
using assets::QORLocalisedStringSet;

using LocalisedStrings = fake::AssetsTest;

TEST_F(LocalisedStrings, LinesIdsAndLanguages) {
    platform.put("text/strings_fr.txt",
                 "TITLE:  Hello \\n world \n"
                 "one two TITLE_2: second\n"
                 "lower: nothing\n"
                 "blank : nothing\n"
                 "no colon here\n"
                 "camelCASE: tail\n"
                 "TIME: 10:30\n"
                 "TITLE_2: replaced\n");
    platform.put("text/strings_en.txt", "TITLE: Hi");
    platform.put("text/menu_main_fr.txt", "X: y");
    platform.put("text/de.txt", "TITLE: Hallo");
    QORLocalisedStringSet set({"text/strings_fr.txt", "text/strings_en.txt", "text/menu_main_fr.txt", "text/de.txt"});
    const auto* fr = set.getStrings("fr");
    ASSERT_TRUE(fr);
    EXPECT_EQ(fr->at("TITLE"), "Hello \n world");  // trimmed first, then the line feeds
    EXPECT_EQ(fr->at("TITLE_2"), "replaced");
    EXPECT_EQ(fr->at("CASE"), "tail");
    EXPECT_EQ(fr->at("TIME"), "10:30");
    EXPECT_EQ(fr->size(), 4u);
    EXPECT_TRUE(set.getStrings("main_fr"));
    EXPECT_EQ(set.getStrings("de")->at("TITLE"), "Hallo");
    EXPECT_FALSE(set.getStrings("es"));
    EXPECT_EQ(QORLocalisedStringSet::getLabel("ab: CD: x").value_or("?"), "CD");
    EXPECT_FALSE(QORLocalisedStringSet::getLabel("no label"));

    platform.reads.clear();
    QORLocalisedStringSet only({"text/strings_fr.txt", "text/strings_en.txt"}, std::string("en"));
    EXPECT_EQ(platform.reads, (std::vector<std::string>{"text/strings_en.txt"}));
    EXPECT_TRUE(only.supportsLanguage("fr"));
    EXPECT_FALSE(only.getStrings("fr"));
}

TEST_F(LocalisedStrings, CurrentLanguageAndPaths) {
    EXPECT_FALSE(QORAssets::localisePath("ui/intro.png"));
    EXPECT_FALSE(QORAssets::getString("TITLE"));
    platform.put("s/strings_en.txt", "TITLE: Hi");
    platform.put("s/strings_fr.txt", "TITLE: Salut");
    QORAssets::loadStrings({"s/strings_en.txt", "s/strings_fr.txt"}, "fr", "en");
    EXPECT_EQ(QORAssets::getString("TITLE").value_or(""), "Salut");
    EXPECT_EQ(QORAssets::localisePath("ui/intro.png").value_or(""), "ui/intro_fr.png");
    QORAssets::loadStrings({"s/strings_en.txt", "s/strings_fr.txt"}, "es", "en");
    EXPECT_EQ(QORAssets::getString("TITLE").value_or(""), "Hi");
    EXPECT_FALSE(QORAssets::getString("NOPE"));
    QORAssets::loadStrings({"s/strings_en.txt"}, "es", "it");
    EXPECT_FALSE(QORAssets::getString("TITLE"));
    EXPECT_EQ(QORAssets::localisePath("readme").value_or(""), "readme_it");
}
