// The sample disc's layouts: each loads and carries the items its screen asks
// for, with images of the sizes the screens need; its slide texts and
// catalogue files read back through the title's own readers.

#include "content/content_names.h"
#include "content/index_catalogue.h"
#include "content/quiz_questions.h"
#include "content/slide_texts.h"
#include "content/tutorial_script.h"
#include "content/vocabulary.h"
#include "shell/content_location.h"
#include "toolkit/cui_layout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int kOrder[8] = {0, 3, 4, 1, 7, 8, 2, 9};

class SampleDisc : public ::testing::Test {
protected:
    void SetUp() override {
        std::string root = std::string(RELIGION_SAMPLE_DISC) + "/";
        ASSERT_TRUE(disc.LoadPathMap(root + "path.inf", root, root)) << disc.PathMapError();
    }
    // Loads a layout and checks the names; returns it for further checks.
    void Expect(CCUILayout& layout, const std::string& file,
                const std::vector<std::string>& rects) {
        ASSERT_TRUE(layout.Load(disc.ResolveContentPath(file, false))) << file;
        for (const auto& name : rects) {
            CCUIRect r;
            EXPECT_TRUE(layout.FindRect(name, r)) << file << ": " << name;
            EXPECT_FALSE(r.isEmpty()) << file << ": " << name;
        }
    }
    // A state button: the normal place and the given state images, all of one size.
    std::vector<std::string> Button(const std::string& name,
                                    const std::vector<std::string>& suffixes) {
        std::vector<std::string> names{name};
        for (const auto& s : suffixes)
            names.push_back(name + s);
        return names;
    }
    void SameSize(CCUILayout& layout, const std::string& a, const std::string& b) {
        CCUIRect ra, rb;
        ASSERT_TRUE(layout.FindRect(a, ra) && layout.FindRect(b, rb)) << a << " " << b;
        EXPECT_EQ(ra.width(), rb.width()) << a << " " << b;
        EXPECT_EQ(ra.height(), rb.height()) << a << " " << b;
    }
    CContentLocation disc;
};

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

TEST_F(SampleDisc, MainMenuAndToolBox) {
    CCUILayout menu;
    std::vector<std::string> names{"backdrop"};
    for (const char* b : {"ASPECTS", "CONTEMP", "VISIT", "QUIZ", "TUTORIAL", "EXIT", "INDEX"}) {
        Append(names, Button(b, {"_HI", "_MID"}));
    }
    Expect(menu, "mainmenu.cui", names);
    CCUIRect backdrop;
    ASSERT_TRUE(menu.FindRect("backdrop", backdrop));
    EXPECT_EQ(backdrop.width(), 640);
    EXPECT_EQ(backdrop.height(), 480);

    CCUILayout tools;
    Expect(tools, "toolbox.cui", {"TOOLBOX", "TOOLBOX_HI"});
    const struct {
        const char* name;
        int w, h;
    } sizes[] = {{"EXPORT", 84, 26},   {"BACK", 88, 25},      {"MENU", 74, 25},
                 {"GLOSSARY", 92, 27}, {"TRAILSAVE", 99, 26}, {"INDEX", 87, 28}};
    for (const auto& s : sizes)
        for (std::string n :
             {std::string(s.name), std::string(s.name) + "_HI", std::string(s.name) + "_MID"}) {
            CCUIRect r;
            ASSERT_TRUE(tools.FindRect(n, r)) << n;
            EXPECT_EQ(r.width(), s.w) << n;
            EXPECT_EQ(r.height(), s.h) << n;
        }
    for (const char* tab : {"TOOLBOX", "TOOLBOX_HI"}) {
        CCUIRect r;
        ASSERT_TRUE(tools.FindRect(tab, r));
        EXPECT_EQ(r.width(), 102);
        EXPECT_EQ(r.height(), 29);
    }
}

TEST_F(SampleDisc, AspectScreens) {
    CCUILayout aspects;
    std::vector<std::string> names{"backdrop",         "MEDIA",           "VIDEO_BAR",
                                   "TOGGLE_TEXT",      "TOGGLE_TEXT_MID", "TOGGLE_TEXT_HI",
                                   "TOGGLE_VIDEO_MID", "TOGGLE_VIDEO_HI", "SLIDEBACK_AREA",
                                   "SLIDE_PLAY",       "SLIDE_PAUSE"};
    Append(names, Button("MATRIX", {"_HI", "_MID"}));
    for (int r = 0; r < kReligionCount; ++r)
        Append(names, Button(std::string(ReligionName(r)), {"_HI"}));
    Expect(aspects, "aspectsmenu.cui", names);
    SameSize(aspects, "TOGGLE_TEXT", "TOGGLE_VIDEO_MID");

    CCUILayout matrix;
    names = {"backdrop", "imageH", "textH", "imageV", "textV"};
    for (int r = 0; r < kReligionCount; ++r)
        Append(names, Button(r == 0 ? "WORLD" : std::string(ReligionName(r)), {"_MID"}));
    for (int t = 0; t < kThemeCount; ++t)
        Append(names, Button(std::string(ThemeName(t)), {"_MID"}));
    for (const char* b : {"COMPARE", "SLIDELEFT", "SLIDERIGHT"})
        Append(names, Button(b, {"_HI", "_MID"}));
    Append(names, Button("SELECT", {"_HI"}));
    Expect(matrix, "aspectmatrix.cui", names);
    SameSize(matrix, "CHRISTIANITY", "CHRISTIANITY_MID");
}

// The comparison screens, with the chooser panels inside them.
void CompareNames(std::vector<std::string>& names, bool issues) {
    names = {"backdrop", "area1",    "area2",
             "rel1back", "rel2back", issues ? "issueback" : "themeback"};
    for (const char* b : {"RELIGION1", "RELIGION2", "LEFT1", "LEFT2", "RIGHT1", "RIGHT2", "PIC1",
                          "PIC2", "TEXT1", "TEXT2", issues ? "ISSUE" : "THEME"})
        for (const char* s : {"", "_HI", "_MID"})
            names.push_back(std::string(b) + s);
    for (const char* b : {"CHOOSE1", "CHOOSE2"})
        for (const char* s : {"", "_HI"})
            names.push_back(std::string(b) + s);
}

TEST_F(SampleDisc, ComparisonScreensAndPanels) {
    for (bool issues : {false, true}) {
        std::vector<std::string> names;
        CompareNames(names, issues);
        std::vector<int> religions;
        if (issues)
            religions.assign(std::begin(kOrder), std::end(kOrder));
        else
            for (int r = 0; r < kReligionCount; ++r)
                religions.push_back(r);
        for (int r : religions) {
            std::string one = r == 0 ? "WORLD" : std::string(ReligionName(r));
            std::string two = r == 0 ? "WORLD2" : std::string(ReligionName(r)) + "2";
            Append(names, Button(one, {"_HI", "_MID"}));
            Append(names, Button(two, {"_HI", "_MID"}));
        }
        if (issues)
            for (int i = 0; i < kTopLevelIssueCount; ++i)
                Append(names, Button(std::string(IssueName(i)), {"_HI", "_MID"}));
        else
            for (int t = 0; t < kThemeCount; ++t)
                Append(names, Button(std::string(ThemeName(t)), {"_HI", "_MID"}));
        CCUILayout layout;
        Expect(layout, issues ? "IssueCompare.cui" : "aspectcompare.cui", names);
        // panel buttons lie inside their panel's background
        CCUIRect back, button;
        ASSERT_TRUE(layout.FindRect("rel2back", back));
        ASSERT_TRUE(layout.FindRect("WORLD2", button));
        EXPECT_EQ(button.intersect(back), static_cast<platform::Rect>(button));
    }
    for (int issue = 0; issue < kTopLevelIssueCount; ++issue) {
        if (SubThemeCount(issue) == 0)
            continue;
        std::vector<std::string> names{"themeback"};
        for (int m = 1; m <= SubThemeCount(issue); ++m)
            Append(names, Button("BUT" + std::to_string(m), {"_HI"}));
        CCUILayout panel;
        Expect(panel, std::string(SubThemeLayout(issue)), names);
    }
}

TEST_F(SampleDisc, IssueScreensAndPersonalView) {
    std::vector<std::string> names{"backdrop", "image",  "text", "imageH",
                                   "textH",    "imageV", "textV"};
    for (int r : kOrder)
        Append(names, Button(r == 0 ? "WORLD" : std::string(ReligionName(r)), {"_MID"}));
    for (int i = 0; i < kTopLevelIssueCount; ++i)
        Append(names, Button(std::string(IssueName(i)), {"_MID"}));
    for (const char* b :
         {"COMPARE", "PVIEW", "SLIDELEFT", "SLIDERIGHT", "CHOOSE1", "CHOOSE2", "QUOTE"})
        Append(names, Button(b, {"_HI", "_MID"}));
    Append(names, Button("SELECT", {"_HI"}));
    CCUILayout matrix;
    Expect(matrix, "issuesmatrix.cui", names);
    CCUILayout view;
    Expect(view, "PView.cui",
           {"backdrop", "image", "text", "caption", "SLIDEBACK_AREA", "SLIDE_PLAY", "SLIDE_PAUSE"});
}

TEST_F(SampleDisc, ExploreAndTrailScreens) {
    CCUILayout dialog;
    Expect(dialog, "dialog.cui", {"tile", "OK", "OK_HI", "OK_MID", "CANCEL_HI", "CANCEL_MID"});
    SameSize(dialog, "OK_MID", "CANCEL_HI");
    CCUIRect ok;
    ASSERT_TRUE(dialog.FindRect("OK_MID", ok));
    EXPECT_EQ(ok.width(), 67);
    EXPECT_EQ(ok.height(), 24);

    std::vector<std::string> names{"backdrop"};
    for (int r = 1; r <= 9; ++r)
        Append(names, Button(std::string(ReligionName(r)), {"_HI", "_MID"}));
    CCUILayout visits;
    Expect(visits, "visitmen.cui", names);
    CCUILayout visit;
    Expect(visit, "visit.cui", {"backdrop"});

    names = {"backdrop", "QUESTIONS", "RELIGIONS", "QUESTIONS_POS", "RELIGIONS_POS"};
    for (int r = 1; r <= 9; ++r)
        Append(names, Button(std::string(ReligionName(r)), {"_HI", "_MID", "_POS"}));
    for (const char* b : {"TEST", "QUIZ", "10", "20", "30"})
        Append(names, Button(b, {"_HI", "_MID", "_POS"}));
    CCUILayout quiz;
    Expect(quiz, "quizmenu.cui", names);
    CCUILayout quest;
    Expect(quest, "quizquest.cui",
           {"backdrop", "QUESTION_POS", "QNUMBER_POS", "SCORE_POS", "PICTURE_POS", "A_POS", "A_HI",
            "A_MID", "B_POS", "B_HI", "B_MID", "C_POS", "C_HI", "C_MID"});
    SameSize(quest, "A_POS", "A_MID");

    CCUILayout index;
    Expect(index, "Index.cui",
           {"bg",      "SlideTitle", "GO",       "GO_HI",    "GO_MID",    "list1n",    "list2n",
            "list1s",  "list2s",     "scroll1l", "scroll2l", "scroll1bg", "scroll2bg", "scrolln",
            "scrolls", "up1h",       "up1n",     "up1p",     "down1h",    "down1n",    "down1p",
            "up2p",    "down2p",     "backh",    "backn"});
    SameSize(index, "list1n", "list1s");
    SameSize(index, "scrolln", "scrolls");
    SameSize(index, "up1p", "up1n");
    EXPECT_NE(index.FindItem("list_font", typeid(CCUIString)), nullptr);

    names = {"backdrop", "show"};
    for (int i = 1; i <= 11; ++i) {
        names.push_back("but" + std::to_string(i));
        names.push_back("but" + std::to_string(i) + "d");
    }
    CCUILayout tutorial;
    Expect(tutorial, "tutorial.cui", names);
    auto* options =
        dynamic_cast<const CCUIInteger*>(tutorial.FindItem("options", typeid(CCUIInteger)));
    ASSERT_NE(options, nullptr);
    CTutorialScript script(disc);
    ASSERT_TRUE(script.Open(disc.ResolveContentPath("tutorial.dat", false)));
    EXPECT_EQ(script.GetShowCount(), options->GetValue());

    names = {"backdrop", "LISTBOX"};
    for (const char* b : {"ADD", "REMOVE", "REPOSITION", "LOAD", "SAVE", "CLEAR", "VIEW",
                          "REPOSITIONDOWN", "OK", "HELP"})
        Append(names, Button(b, {"_HI", "_MID"}));
    CCUILayout edit;
    Expect(edit, "trailedit.cui", names);
    CCUILayout view;
    Expect(view, "trailview.cui",
           {"backdrop", "PICTURE", "TEXT", "SLIDEINFO", "SELECT", "SELECT_HI", "SELECT_MID",
            "LEFT_MID", "LEFT_HI", "LEFT_POS", "RIGHT_MID", "RIGHT_HI", "RIGHT_POS"});
}

TEST_F(SampleDisc, ContentReadsBackThroughTheTitlesReaders) {
    CSlideTexts texts(disc);
    EXPECT_GE(texts.AspectSlideCount(1, 1), 12); // a two-digit series
    bool someView = false, someWithout = false, someQuote = false;
    for (int r = 0; r < kReligionCount; ++r) {
        for (int t = 0; t < kThemeCount; ++t) {
            EXPECT_GE(texts.AspectSlideCount(r, t), 2) << r << " " << t;
            EXPECT_FALSE(texts.AspectSlideTitle(r, t, 1).empty());
        }
        for (int i = 0; i < kIssueCount; ++i) {
            EXPECT_GE(texts.IssueSlideCount(r, i), 1);
            (texts.IssueHasView(r, i, 1) ? someView : someWithout) = true;
            someQuote |= texts.IssueHasQuote(r, i, 1);
        }
    }
    EXPECT_TRUE(someView && someWithout && someQuote);

    CIndexCatalogue index;
    ASSERT_TRUE(index.OpenIndex(disc, "index"));
    ASSERT_GT(index.GetEntryCount(), 5);
    bool blank = false;
    for (int e = 1; e <= index.GetEntryCount(); ++e) {
        std::string title;
        ASSERT_TRUE(index.GetEntryTitle(e, title));
        blank |= title == " ";
    }
    EXPECT_TRUE(blank);

    for (int r = 1; r <= 9; ++r) {
        std::string path = disc.ResolveContentPath(QuizFileName(ReligionCode(r)), false);
        int limit = std::max(QuizQuestionLimit(r, false), QuizQuestionLimit(r, true));
        CQuizQuestion q = ReadQuizQuestion(path, limit);
        EXPECT_FALSE(q.instructions.empty()) << r;
        EXPECT_FALSE(q.answers[2].empty()) << r;
        EXPECT_NE(q.answers[0], q.answers[1]);
    }
}

} // namespace
