// Where ADD takes a slide's title from, and what it reads there: the slide
// text file and section from the slide name, the quotation's own section
// with " (Quote)", nothing for "blank".

#include "platform/base/text.h"
#include "support/temp_dir.h"
#include "trails/trail_slide_title.h"

#include <gtest/gtest.h>

namespace {

TEST(TrailTitleSource, NamesFileSectionKeyAndSuffix) {
    struct Case {
        CPublishedSlide slide;
        const char *file, *section, *key, *suffix;
    } cases[] = {
        {{"ASHIGE02", 2, true, ""}, "ASHI.txt", "ASHIGE", "title2", ""},
        // A quotation: the section is the slide it belongs to.
        {{"QOBUCP", 1, false, "CIBUCP"}, "QOBU.txt", "CIBUCP", "title1", " (Quote)"},
        // Names shorter than the parts taken.
        {{"AB", 12, true, ""}, "AB.txt", "AB", "title12", ""},
        {{"blanks", 1, true, ""}, "blan.txt", "blanks", "title1", ""},
    };
    for (const Case& c : cases) {
        auto source = TrailTitleSource(c.slide);
        ASSERT_TRUE(source) << c.slide.slideName;
        EXPECT_EQ(source->textFile, c.file);
        EXPECT_EQ(source->section, c.section);
        EXPECT_EQ(source->key, c.key);
        EXPECT_EQ(source->suffix, c.suffix);
    }
    for (const char* blank : {"blank", "BLANK", "Blank"})
        EXPECT_FALSE(TrailTitleSource({blank, 1, true, ""})) << blank;
    EXPECT_FALSE(TrailTitleSource({"blank", 1, false, "CIBUCP"}));
}

TEST(TrailTitleSource, ReadsTheTitleFromTheKeyedFile) {
    testsupport::TempDir dir;
    std::string path =
        dir.write("ashi.txt", platform::utf8ToCp1253("[asHIGE]\r\ntitle2=Γενικά: Ινδουισμός 2\r\n"
                                                     "[CIBUCP]\r\ntitle1=Παράθεμα\r\n"));
    CTrailTitleSource aspect{"ASHI.txt", "ASHIGE", "title2", ""};
    EXPECT_EQ(ReadTrailTitle(aspect, path), "Γενικά: Ινδουισμός 2");
    CTrailTitleSource quote{"QOBU.txt", "CIBUCP", "title1", " (Quote)"};
    EXPECT_EQ(ReadTrailTitle(quote, path), "Παράθεμα (Quote)");
    // A missing key or section gives an empty title, still with the suffix.
    EXPECT_EQ(ReadTrailTitle({"", "ASHIGE", "title9", ""}, path), "");
    EXPECT_EQ(ReadTrailTitle({"", "NOSUCH", "title1", " (Quote)"}, path), " (Quote)");
    // A file that does not load: empty, without the suffix.
    EXPECT_EQ(ReadTrailTitle(quote, dir / "missing.txt"), "");
    EXPECT_EQ(ReadTrailTitle(quote, ""), "");
    std::string broken = dir.write("broken.txt", "[CIBUCP\r\ntitle1=x\r\n");
    EXPECT_EQ(ReadTrailTitle(quote, broken), "");
}

} // namespace
