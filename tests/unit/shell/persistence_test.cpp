// Settings read and written through one call: texts, flags and the two
// placement forms, with what each does on odd stored texts.

#include "platform/base/profile.h"
#include "shell/persistence.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using platform::Rect;

class FakeWindow : public CPlacementWindow {
public:
    bool PlacementWindowExists() const override { return exists; }
    CWindowPlacement GetWindowPlacement() const override { return placement; }
    void ApplyWindowPlacement(const CWindowPlacement& p, bool longForm) override {
        applied.push_back({p, longForm});
    }
    bool exists = true;
    CWindowPlacement placement;
    std::vector<std::pair<CWindowPlacement, bool>> applied;
};

class Persistence : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    platform::Profile profile{dir / "p.ini"};
    CPersistence persistence{&profile, "Main"};
    FakeWindow window;
};

TEST(PlacementText, BothFormsAndOddTexts) {
    struct Case {
        const char* text;
        std::optional<CWindowPlacement> expected;
    };
    const Case cases[] = {
        {"10,20,650,500,0", CWindowPlacement{{10, 20, 650, 500}, false, false}},
        {"10,20,650,500,1", CWindowPlacement{{10, 20, 650, 500}, true, false}},
        {"10,20,650,500,1,1", CWindowPlacement{{10, 20, 650, 500}, true, true}},
        {"10,20,650,500,0,1", CWindowPlacement{{10, 20, 650, 500}, false, true}},
        {"-4,-23,1028,772", CWindowPlacement{{-4, -23, 1028, 772}, false, false}},
        {" 1, 2, 3, 4, 1", CWindowPlacement{{1, 2, 3, 4}, true, false}},
        {"1,2,3,4,x,1", CWindowPlacement{{1, 2, 3, 4}, false, false}}, // stops at the x
        {"1,2,3", std::nullopt},
        {"1,2,,4,0", std::nullopt},
        {"", std::nullopt},
        {"garbage", std::nullopt},
        {"99999999999,2,3,4", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePlacement(c.text), c.expected) << c.text;
    CWindowPlacement p{{-3, 5, 700, 480}, true, true};
    EXPECT_EQ(FormatPlacement(p, false), "-3,5,700,480,1");
    EXPECT_EQ(FormatPlacement(p, true), "-3,5,700,480,1,1");
    EXPECT_EQ(ParsePlacement(FormatPlacement(p, true)), p);
}

TEST_F(Persistence, FlagsReadEveryWordAndWriteDigits) {
    struct Case {
        const char* stored;
        bool fallback;
        bool expected;
    };
    const Case cases[] = {{"yes", false, true},  {"ON", false, true},  {"1", false, true},
                          {"No", true, false},   {"off", true, false}, {"0", true, false},
                          {"2", true, true},     {"2", false, false},  {"", true, true},
                          {"true", false, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(profile.write("Main", "Full Screen", c.stored));
        bool flag = !c.expected;
        persistence.PersistValue("Full Screen", flag, c.fallback);
        EXPECT_EQ(flag, c.expected) << c.stored;
    }
    persistence.SetStoring(true);
    bool on = true;
    persistence.PersistValue("Full Screen", on, false);
    EXPECT_EQ(profile.get("Main", "Full Screen"), "1");
    on = false;
    persistence.PersistValue("Full Screen", on, true);
    EXPECT_EQ(profile.get("Main", "Full Screen"), "0");
}

TEST_F(Persistence, TextsReadTheStoredValueOrTheFallback) {
    std::string text = "before";
    persistence.PersistValue("Name", text, "fallback");
    EXPECT_EQ(text, "fallback");
    persistence.SetStoring(true);
    text = "written";
    persistence.PersistValue("Name", text, "fallback");
    persistence.SetStoring(false);
    text.clear();
    persistence.PersistValue("Name", text, "fallback");
    EXPECT_EQ(text, "written");
}

TEST_F(Persistence, PlacementsWriteTheirFormAndReadEither) {
    window.placement = {{10, 20, 650, 500}, true, true};
    persistence.SetStoring(true);
    persistence.PersistPlacement("Short", window, nullptr);
    persistence.PersistPlacementLong("Long", window, nullptr);
    EXPECT_EQ(profile.get("Main", "Short"), "10,20,650,500,1");
    EXPECT_EQ(profile.get("Main", "Long"), "10,20,650,500,1,1");

    persistence.SetStoring(false);
    persistence.PersistPlacementLong("Short", window, nullptr); // missing minimised flag is 0
    persistence.PersistPlacement("Long", window, nullptr);
    ASSERT_EQ(window.applied.size(), 2u);
    EXPECT_EQ(window.applied[0].first, (CWindowPlacement{{10, 20, 650, 500}, true, false}));
    EXPECT_TRUE(window.applied[0].second);
    EXPECT_EQ(window.applied[1].first, (CWindowPlacement{{10, 20, 650, 500}, true, true}));
    EXPECT_FALSE(window.applied[1].second);
}

TEST_F(Persistence, BadPlacementsFallBackOrChangeNothing) {
    ASSERT_TRUE(profile.write("Main", "Position", "1,2,3"));
    persistence.PersistPlacement("Position", window, nullptr);
    persistence.PersistPlacement("Missing", window, nullptr);
    EXPECT_TRUE(window.applied.empty());
    Rect fallback{5, 6, 7, 8};
    persistence.PersistPlacementLong("Position", window, &fallback);
    ASSERT_EQ(window.applied.size(), 1u);
    EXPECT_EQ(window.applied[0].first, (CWindowPlacement{fallback, false, false}));

    // Without a window nothing is read or written.
    window.exists = false;
    window.applied.clear();
    persistence.PersistPlacement("Position", window, &fallback);
    persistence.SetStoring(true);
    persistence.PersistPlacement("Other", window, &fallback);
    EXPECT_TRUE(window.applied.empty());
    EXPECT_EQ(profile.get("Main", "Other"), std::nullopt);
}

} // namespace
