#include "content/personal_view_files.h"
#include "content/title_texts.h"
#include "platform/base/text.h"

#include <gtest/gtest.h>
#include <string>

TEST(PersonalViewFiles, BuiltFromTheRootTheShortNameAndTheView) {
    CPViewFiles files = PersonalViewFiles("/disc/", 1, "talk");
    EXPECT_EQ(files.portrait, "/disc/data/personal/CHRISTIAN/CHRISTIAN.bmp");
    EXPECT_EQ(files.page, "/disc/data/personal/CHRISTIAN/talk.html");
    EXPECT_EQ(files.recording, "/disc/data/personal/CHRISTIAN/talk.wav");
    // The folders carry the short names.
    EXPECT_EQ(PersonalViewFiles("/d/", 6, "v").portrait, "/d/data/personal/CONFUCIA/CONFUCIA.bmp");
    EXPECT_EQ(PersonalViewFiles("/d/", 0, "v").page, "/d/data/personal/WORLD/v.html");
}

TEST(PersonalViewCaption, ByReligion) {
    struct Case {
        int religion;
        int id;
    };
    const Case cases[] = {{1, 61407}, {2, 61405}, {3, 61406}, {4, 61408}, {8, 61404}};
    for (const Case& c : cases) {
        EXPECT_EQ(PersonalViewCaptionId(c.religion), c.id) << c.religion;
        EXPECT_EQ(PersonalViewCaption(c.religion), std::string(TitleText(c.id))) << c.religion;
        EXPECT_FALSE(PersonalViewCaption(c.religion).empty()) << c.religion;
    }
    EXPECT_EQ(PersonalViewCaption(3), "  ");
    EXPECT_EQ(PersonalViewCaption(4), "Απόψεις έφηβης βουδίστριας");
    for (int religion : {-1, 0, 5, 6, 7, 9, 10}) {
        EXPECT_EQ(PersonalViewCaptionId(religion), 0) << religion;
        EXPECT_EQ(PersonalViewCaption(religion), "") << religion;
    }
}

TEST(TitleTexts, TheProgramsTextsAndNothingElse) {
    EXPECT_EQ(TitleText(kTextTopicNeedsTextView),
              "Για να γίνει αλλαγή θέματος πρέπει να βρισκόμαστε σε προβολή κειμένου. Παρακαλώ "
              "αλλάξτε την προβολή και ξαναπροσπαθήστε.");
    for (int id : {0, -1, 61403, 61410})
        EXPECT_TRUE(TitleText(id).empty()) << id;
    // The title kept its texts in code page 1253: each one must fit it.
    for (int id = 61404; id <= 61409; ++id) {
        std::string_view text = TitleText(id);
        ASSERT_FALSE(text.empty()) << id;
        std::string stored = platform::utf8ToCp1253(text);
        EXPECT_EQ(platform::cp1253ToUtf8(stored), text) << id;
    }
}
