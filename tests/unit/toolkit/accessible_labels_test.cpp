// The label table: its text form, and that it names every button of every
// layout of the sample disc.

#include "toolkit/accessible_labels.h"
#include "toolkit/cui_item.h"
#include "toolkit/cui_layout.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

TEST(LabelTable, ReadsSectionsAndNamesBadLines) {
    const CLabelTable t = ParseLabelTable("# a comment\n"
                                          "[buttons]\n"
                                          "EXIT = Έξοδος\r\n"
                                          "\n"
                                          "BROKEN\n"
                                          "=no name\n"
                                          "EMPTY=\n"
                                          "EXIT=twice\n"
                                          "[screens]\n"
                                          "CMainMenu=Οι θρησκείες του κόσμου\n"
                                          "EXIT=Έξοδος από οθόνη\n");
    EXPECT_EQ(t.Button("EXIT"), "Έξοδος");
    EXPECT_EQ(t.Screen("CMainMenu"), "Οι θρησκείες του κόσμου");
    EXPECT_EQ(t.Screen("EXIT"), "Έξοδος από οθόνη");
    EXPECT_EQ(t.Button("CMainMenu"), std::nullopt);
    EXPECT_EQ(t.Button("BROKEN"), std::nullopt);
    EXPECT_EQ(t.errors, "line 5: not NAME=Label\n"
                        "line 6: not NAME=Label\n"
                        "line 7: not NAME=Label\n"
                        "line 8: a name given twice\n");
    EXPECT_EQ(ParseLabelTable("A=b\n").errors, "line 1: an entry before [buttons] or [screens]\n");
}

TEST(LabelTable, TheProgramsTableReadsCleanly) {
    EXPECT_EQ(ProgramLabels().errors, "");
    EXPECT_EQ(ButtonLabel("mainmenu.cui", "ASPECTS"), "Όψεις των θρησκειών");
    EXPECT_EQ(ScreenTitle("CAspectMatrix"), "Θρησκείες και θέματα");
    EXPECT_EQ(ButtonLabel("mainmenu.cui", "NO_SUCH_BUTTON"), std::nullopt);
    // The same name in two panels: each its own label.
    EXPECT_EQ(ButtonLabel("god.cui", "BUT1"), "Η φύση του Θεού");
    EXPECT_EQ(ButtonLabel("lifestyl.cui", "BUT1"), "Καθημερινή ζωή");
    // One name, two buttons: the main menu's area and the quiz menu's choice.
    EXPECT_EQ(ButtonLabel("mainmenu.cui", "QUIZ"), "Κουίζ");
    EXPECT_EQ(ButtonLabel("quizmenu.cui", "QUIZ"), "Κουίζ για όλες");
}

// A button takes its normal look from the item NAME (or NAME_POS where it
// stands apart from its picture) and its pressed or hover look from NAME_HI
// or NAME_MID; so every NAME_HI and NAME_MID of a layout names one button.
std::set<std::string> ButtonNames(const CCUILayout& layout) {
    std::set<std::string> items, buttons;
    for (const auto& item : layout.Items())
        items.insert(item->GetName());
    for (const std::string& name : items) {
        size_t suffix = name.ends_with("_HI") ? 3 : name.ends_with("_MID") ? 4 : 0;
        if (suffix == 0 || name.size() <= suffix)
            continue;
        const std::string base = name.substr(0, name.size() - suffix);
        buttons.insert(!items.count(base) && items.count(base + "_POS") ? base + "_POS" : base);
    }
    return buttons;
}

TEST(LabelTable, LabelsEveryButtonOfTheSampleDisc) {
#ifndef RELIGION_SAMPLE_DISC
    GTEST_SKIP() << "built without the sample disc";
#else
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(RELIGION_SAMPLE_DISC) / "layouts";
    ASSERT_TRUE(fs::is_directory(folder)) << folder;
    std::string missing;
    std::set<std::string> seen;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string ext = entry.path().extension().string();
        for (char& c : ext)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (ext != ".cui")
            continue;
        CCUILayout layout(entry.path().string());
        ASSERT_TRUE(layout.IsLoaded()) << entry.path() << ": " << layout.LoadError();
        for (const std::string& name : ButtonNames(layout)) {
            seen.insert(name);
            if (!ButtonLabel(layout.FileName(), name))
                missing += entry.path().filename().string() + ": " + name + "\n";
        }
    }
    EXPECT_EQ(missing, "") << "buttons without a label in src/toolkit/resources/labels.txt";
    // The finder itself: the main menu's areas and the quiz's answers are buttons.
    for (const char* name : {"ASPECTS", "EXIT", "A_POS", "TOOLBOX"})
        EXPECT_TRUE(seen.count(name)) << name;
#endif
}

} // namespace
