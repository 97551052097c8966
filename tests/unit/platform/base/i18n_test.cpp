#include "platform/base/i18n.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using platform::messageLanguages;
using platform::tr;
using platform::trFormat;

const std::map<std::string, std::string>* environment = nullptr;

const char* lookUp(const char* name) {
    auto it = environment->find(name);
    return it == environment->end() ? nullptr : it->second.c_str();
}

TEST(Messages, LanguageFromTheChoiceThenTheEnvironment) {
    struct Case {
        const char* choice;
        std::map<std::string, std::string> variables;
        const char* languages;
    };
    const Case cases[] = {
        // The command line or the settings win over everything.
        {"el", {{"LC_ALL", "C"}, {"LANGUAGE", "en"}}, "el"},
        {"en", {{"LANGUAGE", "el"}, {"LANG", "el_GR.UTF-8"}}, ""},
        // LANGUAGE first, also where no locale or only C.UTF-8 is set.
        {"", {{"LANGUAGE", "el"}}, "el"},
        {"", {{"LANGUAGE", "el"}, {"LANG", "C.UTF-8"}}, "el"},
        {"", {{"LANGUAGE", "el:en"}, {"LANG", "de_DE.UTF-8"}}, "el"},
        // English has no catalogue: gettext would skip it and show the next one.
        {"", {{"LANGUAGE", "en:el"}}, ""},
        {"", {{"LANGUAGE", "de:en_GB:el"}, {"LANG", "el_GR.UTF-8"}}, "de"},
        // A locale set to C on purpose means the untranslated texts, as GNU programs do.
        {"", {{"LANGUAGE", "el"}, {"LC_ALL", "C"}, {"LANG", "el_GR.UTF-8"}}, ""},
        {"", {{"LANG", "POSIX"}}, ""},
        {"", {{"LANG", "C.UTF-8"}}, ""},
        {"", {}, ""},
        // LC_ALL before LC_MESSAGES before LANG; the code set and modifier go.
        {"", {{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "el_GR.UTF-8"}}, ""},
        {"", {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "el_GR.UTF-8"}}, "de_DE"},
        {"", {{"LC_MESSAGES", "el_GR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, "el_GR"},
        {"", {{"LANG", "el_GR.ISO-8859-7@euro"}}, "el_GR"},
        {"", {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "el"}}, "el"},
    };
    for (const Case& c : cases) {
        environment = &c.variables;
        std::string shown;
        for (const auto& [k, v] : c.variables)
            shown += k + "=" + v + " ";
        EXPECT_EQ(messageLanguages(c.choice, lookUp), c.languages)
            << "choice '" << c.choice << "' with " << shown;
    }
    environment = nullptr;
}

TEST(Messages, FormatPutsEachValueWhereTheTextNamesIt) {
    // No catalogue is bound here: the English text is the pattern.
    EXPECT_EQ(trFormat("{a} and {b}, {a} again", {{"a", "x"}, {"b", "y"}}), "x and y, x again");
    // A value is put in as it is, never read as a pattern itself.
    EXPECT_EQ(trFormat("file {file}.", {{"file", "{file}/{b}"}}), "file {file}/{b}.");
    // Braces that name nothing given stay text; an unclosed one too.
    EXPECT_EQ(trFormat("{x} {file} {", {{"file", "f"}}), "{x} f {");
    EXPECT_EQ(trFormat("{}", {}), "{}");
}

TEST(Messages, GreekCatalogueFromTheBuild) {
    EXPECT_STREQ(tr("Cancel"), "Cancel");
    EXPECT_EQ(platform::startMessages("el", RELIGION_TEST_LOCALE), "el");
    EXPECT_STREQ(tr("Cancel"), "Άκυρο");
    EXPECT_STREQ(tr("Save As"), "Αποθήκευση ως");
    EXPECT_EQ(trFormat("{file} already exists.\nDo you want to replace it?", {{"file", "a.tsi"}}),
              "Το αρχείο a.tsi υπάρχει ήδη.\nΘέλετε να το αντικαταστήσετε;");
    // A text the catalogue lacks stays English rather than empty.
    EXPECT_STREQ(tr("no such text in any catalogue"), "no such text in any catalogue");
    // English asked for: the texts themselves, whatever LANGUAGE held; and
    // Greek again after it, not an answer kept from before.
    EXPECT_EQ(platform::startMessages("en", RELIGION_TEST_LOCALE), "");
    EXPECT_STREQ(tr("Cancel"), "Cancel");
    EXPECT_EQ(platform::startMessages("el", RELIGION_TEST_LOCALE), "el");
    EXPECT_STREQ(tr("Cancel"), "Άκυρο");
    EXPECT_EQ(platform::startMessages("en", RELIGION_TEST_LOCALE), "");
}

} // namespace
